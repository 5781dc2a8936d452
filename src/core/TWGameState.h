#pragma once

#include "core/TWGame.h"
#include "core/loading/TWGameLoader.h"
#include "display/screens/VLSGameLayer.h"
#include "ui/popups/TWPopupManager.h"

#include <queue>

namespace tarnwick {

class PlatformSoundManager;

/// What the game singleton owns, kept out of a header that nearly every file includes. It is also what the root layer
/// and the popup manager call.
struct TWGameState : velisto::VLSGameLayerUpdateDelagate, TWPopupScreenNotificationDelegate {
    static constexpr const char* kAddScreen = "TWGame::AddScreen";
    static constexpr const char* kAddPopup = "TWGame::AddPopup";

    void OnUpdate() override { TWGame::GetInstance()->OnUpdate(); }
    void NotifyTWPopupOpened() override { TWGame::GetInstance()->NotifyTWPopupOpened(); }
    void NotifyTWPopupClosed() override { TWGame::GetInstance()->NotifyTWPopupClosed(); }

    Weak<TWGameDelegate> delegate;
    Weak<TWMobileDefaultsVO> mobileDefaults;

    // For the whole run.
    Ref<TWUserDataManager> userDataManager;
    Ref<TWGameDataManager> gameDataManager;
    std::shared_ptr<TWDelegateManager> delegateManager;
    Ref<TWPopupTextsManager> popupTexts;
    Ref<TWRewardingSystem> rewarding;
    Ref<TWGiftingSystem> gifting;
    std::unique_ptr<TWGameLoader> loader;

    // Until the next reload.
    Ref<TWUserData> record;
    Ref<TWDailyChallengeManager> dailyChallenges;
    Ref<TWLeaderboardManager> leaderboard;
    Ref<TournamentManager> tournaments;
    std::shared_ptr<TWSideMenuManager> sideMenu;
    std::shared_ptr<PlatformSoundManager> lobbySounds;

    /// Holds other popups back while a feature is revealed.
    Ref<TWPopupScreen> placeholderPopup;
    /// The keys of loading steps that used up their attempts.
    std::queue<std::string> failedSteps;
    /// Tells the player of them while the loading waits.
    Weak<TWPopupScreen> connectionLostPopup;
    /// Whether this loading has run its failed steps again.
    bool failedStepsRetried = false;
    int deploymentMode = 0;
    int framesUntilIdlePoll = 0;
    bool firstScreenOpened = false;
};

} // namespace tarnwick
