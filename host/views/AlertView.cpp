#include "host/views/AlertView.h"

#include "host/Host.h"

namespace host {
namespace {

constexpr double kPanelWidth = 580;
constexpr double kPanelHeight = 330;
constexpr double kMargin = 28;
constexpr double kRim = 5;
constexpr double kTitleHeight = 56;
constexpr double kButtonWidth = 230;
constexpr double kButtonHeight = 62;

constexpr unsigned kGold = 0xe9b23c;
constexpr unsigned kCream = 0xfff6e0;
constexpr unsigned kNavy = 0x14365a;
constexpr unsigned kGreen = 0x35a845;
constexpr unsigned kBlue = 0x2a84d2;
constexpr unsigned kWhite = 0xffffff;

} // namespace

void AlertView::Draw(cairo_t* canvas) const {
    using namespace painting;
    if (!alert) return;
    const Box panel = Panel();
    Dim(canvas);
    FillRounded(canvas, panel, 26, kGold);
    FillRounded(canvas, {panel.x + kRim, panel.y + kRim, panel.width - 2 * kRim, panel.height - 2 * kRim}, 21, kCream);

    const Box title{panel.x + kMargin, panel.y + kMargin, panel.width - 2 * kMargin, kTitleHeight};
    const double messageTop = title.y + title.height;
    const double messageBottom = panel.y + panel.height - kMargin - (alert->buttons.empty() ? 0 : kButtonHeight);
    DrawText(canvas, title, alert->title, "Lato Heavy 34px", kNavy);
    DrawText(canvas, {title.x, messageTop, title.width, messageBottom - messageTop}, alert->message, "Lato 24px",
             kNavy);

    for (std::size_t index = 0; index < alert->buttons.size(); ++index) {
        FillRounded(canvas, ButtonBox(index), 18, index + 1 == alert->buttons.size() ? kGreen : kBlue);
        DrawText(canvas, ButtonBox(index), alert->buttons[index].caption, "Lato Heavy 26px", kWhite);
    }
}

void AlertView::HandleTouch(TouchPhase phase, EnginePoint point) {
    if (phase != TouchPhase::Ended || !alert) return;
    for (std::size_t index = 0; index < alert->buttons.size(); ++index) {
        if (ButtonBox(index).Contains(point)) return Press(index);
    }
}

bool AlertView::HandleBackKey() {
    if (!alert) return false;
    if (!alert->blocking && !alert->buttons.empty()) Press(0);
    return true;
}

std::optional<EnginePoint> AlertView::FindItem(const std::string& name) const {
    for (std::size_t index = 0; alert && index < alert->buttons.size(); ++index) {
        if (name == "Alert:" + alert->buttons[index].caption) return ButtonBox(index).Centre();
    }
    return std::nullopt;
}

painting::Box AlertView::Panel() const {
    const FrameSize frame = host.GetFrameSize();
    return {(frame.width - kPanelWidth) / 2, (frame.height - kPanelHeight) / 2, kPanelWidth, kPanelHeight};
}

painting::Box AlertView::ButtonBox(std::size_t index) const {
    const painting::Box panel = Panel();
    const double step = kButtonWidth + kMargin;
    const double rowWidth = step * static_cast<double>(alert->buttons.size()) - kMargin;
    return {panel.x + (panel.width - rowWidth) / 2 + step * static_cast<double>(index),
            panel.y + panel.height - kMargin - kButtonHeight, kButtonWidth, kButtonHeight};
}

void AlertView::Press(std::size_t index) {
    const std::function<void()> action = alert->buttons[index].action;
    if (!alert->blocking) Hide();
    if (action) action();
}

} // namespace host
