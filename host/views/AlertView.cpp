/*
 * Draws one modal alert in the middle of the frame and runs the action of the button that is
 * tapped. Draw, HandleTouch and FindItem all take their button positions from ButtonBox, so what
 * is seen, tapped and found by a script agree. Press is the one place where a button acts.
 */
#include "host/views/AlertView.h"

#include "host/Host.h"
#include "tools/pack/theme/Theme.h"

namespace host {
namespace {

constexpr double kPanelWidth = 580;
constexpr double kPanelHeight = 350;
constexpr double kMargin = 36;
constexpr double kTitleHeight = 56;
constexpr double kButtonWidth = 230;
constexpr double kButtonHeight = 72;

} // namespace

void AlertView::Draw(cairo_t* context) const {
    if (!alert) return;
    theme::Canvas canvas(context);
    const FrameSize frame = host.GetFrameSize();
    theme::Draw(canvas, {.look = "dim"}, {0, 0, 1.0 * frame.width, 1.0 * frame.height});
    theme::Draw(canvas, {.look = "panel"}, Panel());

    const theme::Box inside = Panel().Inset(kMargin);
    // The message gets what the title leaves, and also the button row's height when there are no
    // buttons.
    const double messageHeight = inside.h - kTitleHeight - (alert->buttons.empty() ? 0 : kButtonHeight);
    theme::Draw(canvas, {.look = "text", .text = alert->title, .textPixels = 38},
                {inside.x, inside.y, inside.w, kTitleHeight});
    theme::Draw(canvas, {.look = "text", .text = alert->message, .textPixels = 26},
                {inside.x, inside.y + kTitleHeight, inside.w, messageHeight});

    for (std::size_t index = 0; index < alert->buttons.size(); ++index) {
        // The last button is green and those before it blue, so a single button is green.
        const theme::Color color = index + 1 == alert->buttons.size() ? theme::kGreen : theme::kBlue;
        theme::Draw(canvas, {.look = "button", .color = color, .text = alert->buttons[index].caption},
                    ButtonBox(index));
    }
}

void AlertView::HandleTouch(TouchPhase phase, EnginePoint point) {
    if (phase != TouchPhase::Ended || !alert) return;
    for (std::size_t index = 0; index < alert->buttons.size(); ++index) {
        // Returns at once, because Press may reset `alert`, which the loop condition reads.
        if (ButtonBox(index).Contains(point.x, point.y)) return Press(index);
    }
}

bool AlertView::HandleBackKey() {
    if (!alert) return false;
    // A blocking alert, or one without buttons, stays up but still swallows the key.
    if (!alert->blocking && !alert->buttons.empty()) Press(0);
    return true;
}

std::optional<EnginePoint> AlertView::FindItem(const std::string& name) const {
    for (std::size_t index = 0; alert && index < alert->buttons.size(); ++index) {
        const theme::Box box = ButtonBox(index);
        if (name == "Alert:" + alert->buttons[index].caption)
            return EnginePoint{static_cast<float>(box.CenterX()), static_cast<float>(box.CenterY())};
    }
    return std::nullopt;
}

theme::Box AlertView::Panel() const {
    const FrameSize frame = host.GetFrameSize();
    return {(frame.width - kPanelWidth) / 2, (frame.height - kPanelHeight) / 2, kPanelWidth, kPanelHeight};
}

theme::Box AlertView::ButtonBox(std::size_t index) const {
    const theme::Box panel = Panel();
    // Needs an alert. The row is centred in the panel: two buttons take 2 * 266 - 36 = 496 of 580,
    // so the first starts 42 from the panel's left edge.
    const double step = kButtonWidth + kMargin;
    const double rowWidth = step * static_cast<double>(alert->buttons.size()) - kMargin;
    return {panel.x + (panel.w - rowWidth) / 2 + step * static_cast<double>(index),
            panel.Bottom() - kMargin - kButtonHeight, kButtonWidth, kButtonHeight};
}

void AlertView::Press(std::size_t index) {
    // Copied, because Hide destroys the buttons and the action may itself show another alert.
    // Hiding comes first, or it would remove that new alert.
    const std::function<void()> action = alert->buttons[index].action;
    if (!alert->blocking) Hide();
    if (action) action();
}

} // namespace host
