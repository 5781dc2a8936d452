#pragma once

#include "lobby/screens/MessageBubbleWidget.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

class DueloraWidgetModel : public velisto::TWWidgetModel {};

/// The tournament timer of the engine's HUD, in the place that it shares with the cart button. Once a second it reads
/// the tournament's phase: it holds the place, or alternates it with the cart, shows the time to the start, opens the
/// HUD's message box and, in the last seconds, a countdown bubble with its sounds.
class DueloraWidget : public velisto::TWWidgetView,
                      public velisto::TWWidgetViewParentWrapper,
                      public MessageBubbleDelegate {
public:
    /// On its own model, with the controller that the HUD's cart buttons use too.
    static velisto::Owned<velisto::TWWidgetView> Create();

    DueloraWidget();

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    void SetTimerVisibility(bool show);
    void ShowTimer();
    /// Seconds left of the alternation interval, which begins at the first call.
    std::int64_t GetRemainingTime();
    void ToggleCartAndTournament();
    void TournamentClicked();
    void ButtonClicked() override;
    void RemovedMessageBubble() override;
    /// The next tournament's notice in the HUD's message box, for that many updates; dropped while a popup waits.
    void ShowNextTournamentMessageBubble(const std::string& text, long updates);

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ShowPlace(bool withAlert);
    void HidePlace();
    void TakeStatusChange(bool showTimer);
    void ShowCountdownBubble();

    bool isTournamentShown = false;
    std::int64_t toggleStartTime = 0;
    std::int64_t toggleInterval = 5;
    int refreshCountdown = 60;
    bool isCountdownBubbleShown = false;
    Weak<MessageBubbleWidget> countdownBubble;
    /// The bubble taken off the HUD, kept until the next update: it may still be inside its own touch.
    velisto::Owned<MessageBubbleWidget> retiredBubble;
    Weak<velisto::TWBMFontLabel> timerLabel;
    Weak<velisto::VLSBasicObject> inProgressText;
    Weak<velisto::VLSBasicObject> liveSlotsTournamentText;
    Weak<velisto::VLSBasicObject> startsIn;
    Weak<velisto::VLSBasicObject> timerRedGlow;
    Weak<velisto::VLSBasicObject> timerBlueGlow;
    int lastStatus = 0;
    bool isStatusChanged = false;
    bool isMessageBoxTimerOn = false;
    long messageBoxFrames = 0;
};

} // namespace tarnwick
