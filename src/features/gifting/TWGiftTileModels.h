#pragma once

#include "engine/base/EngineDictionary.h"
#include "ui/widgets/TWWidgetModel.h"

#include <cstdint>
#include <string>

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

class ActionSheetConfigVO;
class FBAppRequestDetailsVO;
class TWGiftingDataVO;
class TWGiftingUserDetails;
class TWRewardingVO;

/// The kinds of entry of the gift centre.
enum TWGiftType_ : int {
    GIFT_TYPE_HOST_REWARD = 0,
    GIFT_TYPE_FB_CONNECT = 1,
    GIFT_TYPE_FB_CONNECT_REWARD = 2,
    GIFT_TYPE_WATCH_AD = 3,
    GIFT_TYPE_SEND = 4,
    GIFT_TYPE_CLAIM = 5,
    GIFT_TYPE_INVITE_SHARE = 6,
    GIFT_TYPE_INVITE_FRIEND = 7,
    GIFT_TYPE_SOCIAL_CONNECT = 8,
    GIFT_TYPE_SOCIAL_CONNECT_REWARD = 9,
    GIFT_TYPE_GCLUB_CONNECT = 10,
    GIFT_TYPE_MA_CONNECT = 11,
    GIFT_TYPE_SURVEY = 12,
    GIFT_TYPE_GCLUB_ENTER = 13,
};

/// What one entry of the gift centre shows, and what its buttons do. `view` is always the tile's own widget view.
class TWGiftTileModel : public velisto::TWWidgetModel {
public:
    virtual std::string GetMessage(TWGiftType_ type);
    virtual std::string GetRewardValue();
    virtual std::string GetRewardIconPath() { return {}; }
    virtual void PerformSendAction(velisto::TWWidgetView*) {}
    virtual void PerformRequestAction(velisto::TWWidgetView*) {}
    virtual void PerformClaimAction(velisto::TWWidgetView*) {}
    /// Plays the coin flight to the HUD from that point, for coins.
    virtual void PerformCollectAction(int x, int y);

    /// The gift's currency or kind; empty when the entry has none.
    std::string giftType;
};

/// A gift to send to a friend, or one that a friend sent.
class TWFBGiftTileModel : public TWGiftTileModel {
public:
    TWFBGiftTileModel(TWGiftingDataVO* gift, TWGiftingUserDetails* user);
    explicit TWFBGiftTileModel(FBAppRequestDetailsVO* request);
    ~TWFBGiftTileModel() override;

    std::string GetMessage(TWGiftType_ type) override;
    std::string GetRewardValue() override;
    std::string GetRewardIconPath() override;
    void PerformSendAction(velisto::TWWidgetView* view) override;
    void PerformRequestAction(velisto::TWWidgetView* view) override;
    void PerformClaimAction(velisto::TWWidgetView* view) override;
    /// The friend's id, or else the sender's.
    std::string GetUserID() const;

    TWGiftingDataVO* getGiftData() const { return giftData; }
    void setGiftData(TWGiftingDataVO* gift);
    TWGiftingUserDetails* getUserData() const { return userData; }
    void setUserData(TWGiftingUserDetails* user);
    FBAppRequestDetailsVO* getRequestData() const { return requestData; }
    void setRequestData(FBAppRequestDetailsVO* request);

private:
    Ref<TWGiftingDataVO> giftData;
    Ref<TWGiftingUserDetails> userData;
    Ref<FBAppRequestDetailsVO> requestData;
};

/// A reward that the server holds, claimed by a tap, by claim-all or by itself.
class TWRewardTileModel : public TWGiftTileModel {
public:
    explicit TWRewardTileModel(TWRewardingVO* reward);

    std::string GetMessage(TWGiftType_ type) override;
    std::string GetRewardValue() override;
    std::string GetRewardIconPath() override { return iconPath; }
    void PerformClaimAction(velisto::TWWidgetView* view) override;
    /// Ends the claim; only a single claim plays its own coin flight.
    void PerformCollectAction(int x, int y) override;

    std::string GetAnalyticsId() const;
    /// False once collected, or refused by the server.
    bool ActivateAutoClaim();
    /// Due half a second after activation, until collected or refused by the server.
    bool GetAutoClaimStatus() const;
    void ActivateClaimAll() { claimMode = kClaimAll; }
    bool GetAllClaimStatus() const { return claimMode != kNoClaim; }
    bool IsCollected() const { return isCollected; }
    TWRewardingVO* GetReward() const { return reward; }

    std::string analyticsId;

private:
    static constexpr int kNoClaim = -1;
    static constexpr int kSingleClaim = 0;
    static constexpr int kClaimAll = 1;
    static constexpr std::int64_t kAutoClaimDelay = 500;

    bool IsSettled() const;

    Ref<TWRewardingVO> reward;
    std::int64_t amount = 0;
    std::string iconPath;
    /// Server milliseconds.
    std::int64_t autoClaimDueTime = 0;
    bool isCollected = false;
    bool autoClaimActive = false;
    int claimMode = kNoClaim;
};

/// An offer of the game data: a message and an amount from a rewarding configuration.
class TWGameDataGiftTileModel : public TWGiftTileModel {
public:
    explicit TWGameDataGiftTileModel(EngineDictionary* parameters);

    std::string GetMessage(TWGiftType_) override { return message; }
    std::string GetRewardValue() override;
    std::string GetRewardIconPath() override { return iconPath; }
    void PerformClaimAction(velisto::TWWidgetView* view) override = 0;

private:
    std::string message;
    std::int64_t amount = 0;
    std::string iconPath;
};

class TWAdsTileModel : public TWGameDataGiftTileModel {
public:
    using TWGameDataGiftTileModel::TWGameDataGiftTileModel;
    void PerformClaimAction(velisto::TWWidgetView* view) override;
};

class TWSurveyTileModel : public TWGameDataGiftTileModel {
public:
    using TWGameDataGiftTileModel::TWGameDataGiftTileModel;
    void PerformClaimAction(velisto::TWWidgetView* view) override;
};

/// Connecting the social network, from the gift centre.
class TWFBConnectTileModel : public TWGameDataGiftTileModel {
public:
    using TWGameDataGiftTileModel::TWGameDataGiftTileModel;
    void PerformClaimAction(velisto::TWWidgetView* view) override;
};

class TWEmailConnectTileModel : public TWGameDataGiftTileModel {
public:
    using TWGameDataGiftTileModel::TWGameDataGiftTileModel;
    void PerformClaimAction(velisto::TWWidgetView* view) override;
};

class TWGClubConnectTileModel : public TWGameDataGiftTileModel {
public:
    using TWGameDataGiftTileModel::TWGameDataGiftTileModel;
    void PerformClaimAction(velisto::TWWidgetView* view) override;
};

class TWMAConnectTileModel : public TWGameDataGiftTileModel {
public:
    using TWGameDataGiftTileModel::TWGameDataGiftTileModel;
    void PerformClaimAction(velisto::TWWidgetView* view) override;
};

/// Sharing an invitation link.
class TWFriendsConnectTileModel : public TWGameDataGiftTileModel {
public:
    explicit TWFriendsConnectTileModel(EngineDictionary* parameters);
    ~TWFriendsConnectTileModel() override;

    void PerformClaimAction(velisto::TWWidgetView*) override {}
    void PerformSendAction(velisto::TWWidgetView* view) override;

    ActionSheetConfigVO* getConfigVO() const { return configVO; }
    void setConfigVO(ActionSheetConfigVO* config);

private:
    Ref<ActionSheetConfigVO> configVO;
};

} // namespace tarnwick
