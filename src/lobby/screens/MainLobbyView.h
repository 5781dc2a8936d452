#pragma once

#include "ui/widgets/TWWidgetView.h"

#include <map>
#include <vector>

namespace tarnwick {
class PlatformDataVO;
class TWAnimationSequenceV2;
} // namespace tarnwick

namespace whitelabel {

/// The main lobby's content and its entry sequence. The first lobby of a session goes from ready (nothing is drawn)
/// through set up and revealing to entered, and opens the launch popups a frame later; later ones start out entered.
class MainLobbyView : public velisto::TWWidgetView {
public:
    /// Posted by whatever has held the reveal back, as it closes.
    static constexpr const char* kStartRevealAnimation = "StartRevealAnimation";

    /// With the flag, the button of a room that has only one machine opens that machine.
    explicit MainLobbyView(bool launchSingleMachineDirectly);
    ~MainLobbyView() override;

    void OnViewLoad() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    void Draw() override;

    void FadeBGM(float volume, int frames);
    void DisableLobbyButtonsTouch() { lobbyButtonsTouchDisabled = true; }
    void EnableLobbyButtonsTouch() { lobbyButtonsTouchDisabled = false; }

    bool getLaunchSingleMachineDirectly() const { return launchSingleMachineDirectly; }
    void setLaunchSingleMachineDirectly(bool value) { launchSingleMachineDirectly = value; }
    /// Null without an animation file.
    tarnwick::TWAnimationSequenceV2* getAnimationSequencer() const { return animationSequencer; }
    bool getMainLobbyFlowCompleted() const { return mainLobbyFlowCompleted; }
    bool getLobbySetupDone() const { return lobbySetupDone; }
    void setLobbySetupDone(bool done) { lobbySetupDone = done; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

    // The hooks of the entry sequence, in its order.
    /// True when something has been started that replaces the lobby's own reveal.
    virtual bool CheckAndTriggerFeatureReveal() { return false; }
    /// True when a popup holds the reveal back. The hook then marks the lobby as set up itself.
    virtual bool TriggerWelcomePopup() { return false; }
    virtual void PlayBgMusic();
    virtual void RevealAnimationComplete();
    virtual void OnMainLobbyEntry();
    virtual void PlayMainLobbyAnim();
    virtual void HandleLaunchPopups();

    bool IsRouletteEnabled() const;
    /// The sweepstakes have opened for a player who has not seen them announced.
    static bool IsSweepstakesSurfacingDue();
    static void ReportSweepstakesSurfacing();

    /// Null when the sheet has no row.
    Ref<tarnwick::PlatformDataVO> platformData;

private:
    velisto::TWWidgetView* AddTileScroller(const velisto::LayoutEntry& entry);
    velisto::TWWidgetView* AddCustomWidget(const velisto::LayoutEntry& entry);
    const velisto::layoutData& BoxForWidget(const velisto::layoutData& entry) const;
    void ButtonCallbackAction(tarnwick::TWButton* button);
    /// Opens the one machine of the button's room; false when the room has not exactly one.
    bool LaunchOnlyMachine(const std::string& buttonName);
    void ShowReturnSurfacings();
    static void ShowRankUpIfDue();

    bool LoadAnimations();
    void LobbySetupComplete();
    void PlayRevealAnimation();
    void UpdateFading(double volume);
    void FadingComplete();

    bool launchSingleMachineDirectly;
    Ref<tarnwick::TWAnimationSequenceV2> animationSequencer;
    bool mainLobbyFlowCompleted = false;
    /// The rooms are hidden and wait for the entry animation.
    bool revealPending = false;
    bool lobbySetupDone = false;
    bool lobbyButtonsTouchDisabled = false;
    float fadeTargetVolume = 0;
    std::map<std::string, velisto::layoutData> widgetRects;
    std::vector<Weak<velisto::TWWidgetController>> customWidgetControllers;
    std::string previousScreenName;
};

} // namespace whitelabel
