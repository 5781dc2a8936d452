#pragma once

#include "data/config/ActionSheetConfigVO.h"
#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Weak.h"

#include <vector>

namespace tarnwick {

/// Asks for a personal gifting link, and is handed it.
class ActionSheetLinkDelegate : public virtual CallbackTarget {
public:
    virtual std::string GetShareLinkPreText() = 0;
    virtual void SetShareLink(const std::string& link) = 0;
    virtual void SetLinkID(long id) = 0;
    virtual void SetLinkGenerationComplete() = 0;
    /// Its own request has failed: no link will come unless it asks again.
    virtual void SetLinkGenerationFailed() {}
    virtual std::string GetActionName() = 0;
    /// These three are string objects, which enter the request as they are.
    virtual EngineObject* GetEventID() = 0;
    virtual EngineObject* GetEventType() = 0;
    virtual EngineObject* GetShareLink() = 0;
};

/// Hears how a configured share ended.
class ActionSheetShareLinkDelegate : public virtual CallbackTarget {
public:
    virtual void OnShareLinkPosted() = 0;
    virtual void OnShareLinkCancelled() = 0;
};

/// Shares the events of the sheet "actionSheetConfig" through the device's share sheet, each with a gifting link from
/// the server, and tells the server where the link went. One share is in progress at a time.
class ActionSheetConfigManager : public EngineObject {
public:
    static constexpr const char* SHARE_LINK_GENERATION_SUCCESS = "ShareLinkGenerationSuccess";
    static constexpr const char* SHARE_LINK_GENERATION_FAILED = "ShareLinkGenerationFailed";

    static constexpr const char* kBeAMillionaire = "be_a_millionaire";
    static constexpr const char* kBeATrillionaire = "be_a_trillionaire";
    static constexpr const char* kGetBigWin = "get_bigwin";
    static constexpr const char* kHotStreak = "hot_streak_5_hands";
    static constexpr const char* kMegaHotStreak = "mega_hot_streak_10_hands";
    static constexpr const char* kWeeklyChallengeComplete = "weekly_challenge_complete";
    static constexpr const char* kTopPokerHands = "top_3_hands_in_videopoker";
    static constexpr const char* kDailyBonusCollect = "daily_bonus_collect";
    static constexpr const char* kLeaderboardHighScore = "leaderboard_highscore";
    static constexpr const char* kTournamentWinner = "tournament_winner";
    static constexpr const char* kLevelUp = "level_up";
    static constexpr const char* kCollectableSetComplete = "collectable_set_complete";
    static constexpr const char* kRoomUnlock = "room_unlock";
    static constexpr const char* kMachineUnlock = "machine_unlock";
    static constexpr const char* kAchievementComplete = "achievement_complete";
    static constexpr const char* kBingoRoundOver = "bingo_round_over";
    static constexpr const char* kBlackjackWin = "blackjack_win";
    static constexpr const char* kFreeSpinComplete = "free_spin_complete";
    static constexpr const char* kBonusRoundComplete = "bonus_round_complete";
    static constexpr const char* kVipTierUpgrade = "vip_tier_upgrade";
    static constexpr const char* kJackpotWin = "jackpot_win";
    static constexpr const char* kGiftCenter = "gift_center";
    static constexpr const char* kDuelora = "duelora";

    static ActionSheetConfigManager* GetInstance();
    /// Drops the manager with the links it fetched; the next `GetInstance` reads the sheet again.
    static void Purge();

    /// Null when the sheet has no such row.
    ActionSheetConfigVO* GetActionSheetConfig(const std::string& id) const;

    /// Shares an event from a touch point, first fetching its link if it has none.
    void ShareLink(ActionSheetConfigVO* config, int x, int y, const std::string& screenName,
                   const std::string& actionLabel, ActionSheetShareLinkDelegate* delegate);
    /// Opens the share sheet, unless the message is empty.
    void ShareLink(const std::string& message, const std::string& subject, EnginePoint anchor,
                   const std::string& screenName, const std::string& actionLabel, const std::string& image,
                   bool observeResult);

    /// Asks the server for a link for that requester, which is told of its own answer alone, whoever asks meanwhile.
    void RegisterForLinkGeneration(ActionSheetLinkDelegate* delegate);
    /// The requester's answer, when it comes, is dropped.
    void UnregisterForLinkGeneration(const ActionSheetLinkDelegate* delegate);
    /// Asks again for the requester that registered last.
    void GenerateShareGiftingLink();
    void NotifyServerOfSuccessfulSharePosting(long giftLinkId, const std::string& medium);

    EngineDictionary* getConfigDict() const { return configs; }
    void setConfigDict(EngineDictionary* dictionary) { configs = dictionary; }

private:
    ActionSheetConfigManager();

    void ShareCurrentConfig();
    void StopObservingShare();
    void GenerateAndShareGiftingLinkSuccess(EngineObject* reply);
    void GenerateAndShareGiftingLinkFailed(EngineObject* failure);
    void GenerateShareGiftingLinkSuccess(EngineObject* reply);
    void GenerateShareGiftingLinkFailed(EngineObject* failure);
    void SendFirstLinkRequest();
    /// The requester whose answer has come, unless it has gone or unregistered since; the next one's request goes.
    ActionSheetLinkDelegate* TakeAnsweredRequester();
    void LinkGenerationFailed(EngineObject* failure);
    void SharePostingCompleted(EngineObject* channel);
    void SharePostingCancelled();
    void NotifyServerOfSuccessfulSharePostingSuccess(EngineObject* reply);
    void NotifyServerOfSuccessfulSharePostingFailed();

    Weak<ActionSheetLinkDelegate> linkDelegate;
    struct LinkRequester {
        Weak<ActionSheetLinkDelegate> delegate;
        bool dropped = false;
        bool sent = false;
    };
    /// The requesters in the order they asked. Only the first one's request is in flight, since a call of a method
    /// already in flight is not sent; each of the others is sent once the one before has its answer.
    std::vector<LinkRequester> linkRequesters;
    Weak<ActionSheetShareLinkDelegate> shareDelegate;
    Ref<EngineDictionary> configs;
    Ref<ActionSheetConfigVO> currentConfig;
};

} // namespace tarnwick
