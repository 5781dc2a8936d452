#pragma once

#include "lobby/screens/MainLobbyModel.h"
#include "lobby/screens/MainLobbyView.h"

template <class T>
class NumberBox;

namespace tarnwick {
class GParlorWidgetController;
class GParlorWidgetView;
} // namespace tarnwick

namespace sunnyCove {

class ForceReloadPopup;
class MainLobbyHUD;
class SunnyUserData;

class SCCMainLobbyModel : public whitelabel::MainLobbyModel {};

/// This app's main lobby: the bottom HUD, the tags of the game-type buttons, the welcome popup, the feature reveals and
/// launch popups of a session, and the bookkeeping after a machine.
class SCCMainLobbyView : public whitelabel::MainLobbyView {
public:
    SCCMainLobbyView();
    /// A new run of the app has shown no lobby yet: its first waits longer before the club's prompt.
    static void ForgetShownLobbies() { _displayLobbyCount = 0; }

    void OnInitcompleted() override;
    void OnViewLoad() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    void Draw() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

    bool CheckAndTriggerFeatureReveal() override;
    bool TriggerWelcomePopup() override;
    void PlayBgMusic() override;
    void RevealAnimationComplete() override;
    void OnMainLobbyEntry() override;
    void HandleLaunchPopups() override;

private:
    static constexpr int kFirstClubPromptDelay = 30;
    static constexpr int kLaterClubPromptDelay = 10;

    static bool IsFreshUser();
    static bool IsWelcomeBonusDue();
    static void FadeMusicTo(float volume, int frames);

    void AddBottomHud();
    void InstallGeneralHud();
    /// The first reveal that applies; true when one started.
    bool StartFeatureReveal(SunnyUserData& record, long level);
    velisto::VLSDrawable* AddLoungeButton(const velisto::LayoutEntry& entry);
    void NoteVisitToMachine();
    void ArmFirstEntryTasks();

    void EnableNewTags();
    void SetIconTagVisiblityFor(const std::string& tagName, std::initializer_list<const char*> sheets);
    void ShowRouletteAsComingSoon();
    void CheckAndActivateTag();

    void CheckandAddTierUpdateToPlatinumPopup();
    void CheckAndAddInfoPopup();
    void HandleFBConnectPopup();
    void RunLobbyChecks();
    void CheckAndAddForceReloadPopup();
    void CheckAndAddRestoreProgressPopup();
    void UpdateClubPrompt();
    void RunFirstEntryTasks();

    void FeatureRevealComplete();
    void DCIntroPopupClosed();
    void UpdateHudElementsAfterFBSync();
    void OpenMainLobbyHud(NumberBox<int>* state);
    /// This app's bottom HUD never moves.
    void StartBottomHudTransition(int /*state*/, bool /*fadeBackground*/) {}

    /// The views made in this run.
    static inline int _displayLobbyCount = 0;

    Weak<MainLobbyHUD> mainLobbyHud;
    Weak<tarnwick::GParlorWidgetView> loungeButtonView;
    Weak<tarnwick::GParlorWidgetController> loungeButtonController;
    Weak<ForceReloadPopup> forceReloadPopup;
    /// Decorations that stay invisible until the reveal has ended.
    std::vector<Weak<velisto::VLSBasicObject>> loadObjects;
    bool tagCheckDone = false;
    /// This is the session's first main lobby.
    bool firstRevealPending;
    bool clubPromptPending = false;
    /// In frames after the entry.
    int clubPromptDelay;
    /// The most earlier prompts after which one more is shown.
    int clubPromptLimit = 2;
    bool featureRevealRunning = false;
    /// A feature reveal holds the per-frame checks back for the whole visit.
    bool lobbyChecksHeld = false;
    bool firstEntryTasksPending = false;
    bool appHandOffPending = false;
    bool hudVisibilityRestored = true;
};

} // namespace sunnyCove
