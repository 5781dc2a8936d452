#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Weak.h"

#include <string>

namespace tarnwick {

/// The casino's answers to the free-coins carousel.
class TWCustomPlatformDelegate : public virtual CallbackTarget {
public:
    virtual void OnFBSignedIn(const std::string& source) = 0;
    virtual void OnEmailShared() = 0;
    virtual void AdRequested(const std::string& source) = 0;
    virtual void AdRewardCompleted() {}
    virtual std::string RewardPopupSize() { return {}; }
};

/// Has the server credit the free-coin rewards, and holds the casino's delegate for the carousel that offers them.
class TWPlatformMediator : public EngineObject {
public:
    // Notifications.
    static constexpr const char* PLATFORM_AD_REQUEST_COMPLETED = "PLATFORM_AD_REQUEST_COMPLETED";
    static constexpr const char* PLATFORM_AD_REQUEST_FAILED = "PLATFORM_AD_REQUEST_FAILED";
    static constexpr const char* IN_GAME_REWARD_SUCCESS = "InGameCurrencyRewardSuccess";
    static constexpr const char* IN_GAME_REWARD_FAILED = "InGameCurrencyRewardFailed";

    // Reward types.
    static constexpr const char* IN_GAME_REWARD_FB_CONNECT = "FB_RWRD";
    static constexpr const char* IN_GAME_REWARD_EMAIL_SHARED = "EMAIL_RWRD";
    static constexpr const char* IN_GAME_REWARD_WATCH_AD = "AD_RWRD";
    static constexpr const char* IN_GAME_REWARD_CLUBG = "CLUBG_RWRD";
    static constexpr const char* IN_GAME_REWARD_PLAYER_CONNECT = "PLYRCNCT_RWRD";
    static constexpr const char* IN_GAME_REWARD_PLAYER_CONNECT_OOC = "PLYRCNCT_RWRD_OOC";
    static constexpr const char* OOC_REWARD_FB_CONNECT = "FB_RWRD_OOC";
    static constexpr const char* OOC_REWARD_EMAIL_SHARED = "EMAIL_RWRD_OOC";
    static constexpr const char* OOC_REWARD_WATCH_AD = "AD_RWRD_OOC";
    static constexpr const char* OOC_REWARD_CLUBG = "CLUBG_RWRD_OOC";

    static TWPlatformMediator* GetInstance();

    TWCustomPlatformDelegate* getTWPlatformDelegate() const { return platformDelegate; }
    void setTWPlatformDelegate(TWCustomPlatformDelegate* delegate) { platformDelegate = delegate; }

    /// The coins arrive with the record refresh that follows a success; nothing is credited locally.
    void RewardInGameCurrecny(const std::string& rewardType);

private:
    void RewardInGameCurrecnySuccess(EngineObject* reply);
    void RewardInGameCurrecnyFailed(EngineObject* failure);

    Weak<TWCustomPlatformDelegate> platformDelegate;
};

} // namespace tarnwick
