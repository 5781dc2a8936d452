/*
 * Shows a speech bubble from a layout, pins its arrow to a screen point, and ends it after a
 * number of updates or at the end of a countdown. The factory gives a bubble its id, then its
 * parameters, then its place, because the place depends on the arrow that the parameters name.
 * After that `Update` drives time, while taps on the background page through the messages. Both
 * paths end in RemoveMessageBubble, which takes the bubble off the overlay if it is there and
 * tells the delegate.
 */
#include "lobby/screens/MessageBubbleWidget.h"

#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "display/screens/OverlayAccess.h"
#include "display/screens/VLSGameScreen.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/base/Clock.h"
#include "net/assets/CustomFontVO.h"
#include "ui/widgets/TWInteractiveRectangle.h"

#include <set>

namespace tarnwick {

namespace {

constexpr const char* kMessageLabel = "Message";
constexpr const char* kBigNumberFont = "Message:Big";
const std::set<std::string> kArrows = {"Arrow_Top_Left",    "Arrow_Top_Center",    "Arrow_Top_Right",
                                       "Arrow_Bottom_Left", "Arrow_Bottom_Center", "Arrow_Bottom_Right"};

using velisto::Overlay;

/// The restore-points tooltip waits while any bubble exists.
void HoldRestorePointsToolTip(bool hold) {
    if (TWUserDataManager* users = TWGame::GetUserDataManager()) users->setTriggerRestorePointsToolTip(!hold);
}

} // namespace

velisto::Owned<MessageBubbleWidget> MessageBubbleWidget::ShowMessageBubble(MessageBubbleParameters parameters,
                                                                           EnginePoint target, EnginePoint offset) {
    TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    velisto::Owned<velisto::TWWidgetView> view =
        delegate ? delegate->CreateWidgetView("MessageBubbleWidget:" + parameters.type) : nullptr;
    // The cast is tested before `release`, so a view of another class still belongs to `view` and
    // is destroyed on return. A missing game delegate ends here too.
    if (!dynamic_cast<MessageBubbleWidget*>(view.get())) return nullptr;
    velisto::Owned<MessageBubbleWidget> owned(static_cast<MessageBubbleWidget*>(view.release()));
    MessageBubbleWidget* bubble = owned.get();
    bubble->bubbleId = _createCounter++;
    bubble->SetParameters(std::move(parameters));
    bubble->SetBubbleOrigin(target.x + offset.x, target.y + offset.y);
    return owned;
}

long MessageBubbleWidget::PresentBubble(MessageBubbleParameters parameters, EnginePoint target, EnginePoint offset) {
    velisto::Owned<MessageBubbleWidget> bubble = ShowMessageBubble(std::move(parameters), target, offset);
    if (!bubble) return -1;
    // The id and the name are read before the move, since `bubble` is empty after it.
    const long id = bubble->bubbleId;
    const std::string name = bubble->OverlayName();
    Overlay()->AddVLSUpdatable(std::move(bubble), name, true);
    return id;
}

MessageBubbleWidget::MessageBubbleWidget() : TWWidgetView("MessageBubbleWidget"), startTime(engine::Clock::Seconds()) {
    HoldRestorePointsToolTip(true);
}

MessageBubbleWidget::~MessageBubbleWidget() { HoldRestorePointsToolTip(false); }

bool MessageBubbleWidget::HandleTouchAtX(int x, int y) { return TWWidgetView::HandleTouchAtX(x, y) || OnBubble(x, y); }

bool MessageBubbleWidget::HandleTouchMoveAtX(int x, int y) {
    return TWWidgetView::HandleTouchMoveAtX(x, y) || OnBubble(x, y);
}

// The touch-up may close the bubble, and its owner may let it go then: where it lay is read first.
bool MessageBubbleWidget::HandleTouchEndAtX(int x, int y) {
    const bool onBubble = OnBubble(x, y);
    return TWWidgetView::HandleTouchEndAtX(x, y) || onBubble;
}

bool MessageBubbleWidget::OnBubble(int x, int y) const {
    // The area is relative to the widget, so the origin comes off first: with originX 260, a touch
    // at x 300 is tested as 40.
    return touchEnabled && validTouchArea && validTouchArea->Takes(x - originX, y - originY);
}

void MessageBubbleWidget::SetParameters(MessageBubbleParameters newParameters) {
    parameters = std::move(newParameters);
    if (!parameters.countdownMode && button) button->SetVisible(true);
    ticksLeft = parameters.ticks;
    // This is the index of the message to show next. With two messages, the first shows here, one
    // tap shows the second, and another tap finds none left and removes the bubble.
    nextMessage = 0;
    if (GetLayoutObjectByName<velisto::VLSDrawable>(kMessageLabel)) ShowNextMessage();
}

void MessageBubbleWidget::SetBubbleOrigin(float x, float y) {
    auto* arrow = GetLayoutObjectByName<velisto::VLSBasicObject>(parameters.arrow);
    if (!arrow) return;
    arrow->SetVisible(true);
    // Moves the whole bubble rather than the arrow: for x 300 and an arrow centre of 40, the
    // origin becomes 260.
    SetOrigin(static_cast<int>(x - arrow->GetCenterX()), static_cast<int>(y - arrow->GetCenterY()));
}

std::int64_t MessageBubbleWidget::GetRemainingTime() {
    const std::int64_t now = engine::Clock::Seconds();
    if (startTime == 0) startTime = now;
    // 600 ticks make ten seconds: started at second 100 and asked at 104, this gives 6. It goes
    // below zero afterwards, and UpdateCountdown measures the hold by that.
    return parameters.ticks / 60 + startTime - now;
}

void MessageBubbleWidget::Update() {
    // Without a countdown, 3 ticks mean that the third call removes the bubble, and 0 ticks that
    // the first does. In countdown mode the clock decides, not this counter.
    --ticksLeft;
    if (!parameters.countdownMode) {
        if (ticksLeft <= 0) RemoveMessageBubble();
        return;
    }
    UpdateCountdown();
}

void MessageBubbleWidget::UpdateCountdown() {
    // The order of the tests matters. With a hold of 3, the button appears at 0 and the bubble
    // goes at -3. With a hold of 0, the removal test already matches at 0, so the bubble goes
    // without Expire. The default threshold of -1 matches no second, so no number is shown.
    const std::int64_t remaining = GetRemainingTime();
    if (remaining >= 1 && remaining <= parameters.countdownThreshold) {
        PlaySoundFor(remaining);
        ShowBigNumber(remaining);
    } else if (remaining <= -parameters.hold) {
        RemoveMessageBubble();
    } else if (remaining <= 0 && !expired) {
        if (remaining == 0 && !parameters.sounds.empty()) PlaySoundFor(0);
        Expire();
    }
}

void MessageBubbleWidget::ShowBigNumber(std::int64_t seconds) {
    if (!messageLabel) return;
    const velisto::CustomFontVO* font = GetCustomFontVOFromConfig(kBigNumberFont);
    if (!font) return;
    messageLabel->InitWithString(std::to_string(seconds), font->fontName, 1);
    messageLabel->SetScalingFactor(font->fontSize);
}

void MessageBubbleWidget::PlaySoundFor(std::int64_t seconds) const {
    // With four sounds, seconds 0 to 3 have one each and earlier seconds stay silent.
    if (seconds < 0 || static_cast<std::size_t>(seconds) >= parameters.sounds.size()) return;
    velisto::VLSGameScreen::PlaySoundEffectSimple(parameters.sounds[static_cast<std::size_t>(seconds)], false);
}

void MessageBubbleWidget::Expire() {
    if (messageLabel) messageLabel->SetText("");
    if (button) button->SetVisible(true);
    if (animation) animation->SetVisible(true);
    expired = true;
}

void MessageBubbleWidget::RemoveMessageBubble() {
    velisto::VLSOverlayScreen* overlay = Overlay();
    // PresentBubble is what puts a bubble on the overlay under this name. For a bubble that its
    // caller keeps, the lookup finds nothing and just the delegate is told.
    if (overlay && overlay->GetUpdatable(OverlayName())) {
        overlay->RemoveInteractiveList(this);
        overlay->RemoveVLSUpdatable(OverlayName(), false);
    }
    if (parameters.delegate) parameters.delegate->RemovedMessageBubble();
}

std::string MessageBubbleWidget::OverlayName() const { return "Message Bubble" + std::to_string(bubbleId); }

bool MessageBubbleWidget::ShowNextMessage() {
    if (nextMessage >= parameters.messages.size()) return false;
    if (messageLabel) messageLabel->SetText(parameters.messages[nextMessage]);
    ++nextMessage;
    return true;
}

void MessageBubbleWidget::TouchedOnMessageBubble() {
    if (!ShowNextMessage()) RemoveMessageBubble();
}

void MessageBubbleWidget::OnButtonClicked() {
    if (parameters.delegate) parameters.delegate->ButtonClicked();
}

velisto::VLSDrawable* MessageBubbleWidget::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Label") return entry.name == kMessageLabel ? (messageLabel = AddLabel(entry)).Get() : nullptr;
    if (entry.type == "Arrow") {
        if (!kArrows.contains(entry.name)) return nullptr;
        auto* arrow = AddSprite(entry);
        // Arrows start hidden, and SetBubbleOrigin shows the one that the parameters name.
        arrow->SetVisible(false);
        return arrow;
    }
    if (entry.type == "Bg") return AddBackground(entry);
    if (entry.type == "Button") {
        button = AddButton(entry, {this, &MessageBubbleWidget::OnButtonClicked});
        // Stays hidden until SetParameters shows it for a plain bubble, or Expire at the end of a
        // countdown.
        button->SetVisible(false);
        return button.Get();
    }
    if (entry.type == "Animation") {
        animation = AddSprite(entry);
        animation->SetVisible(false);
        return animation.Get();
    }
    return nullptr;
}

velisto::VLSDrawable* MessageBubbleWidget::AddBackground(const velisto::LayoutEntry& entry) {
    AddSprite(entry);
    SetValidTouchArea(entry.Box(), {this, &MessageBubbleWidget::TouchedOnMessageBubble});
    return nullptr;
}

} // namespace tarnwick
