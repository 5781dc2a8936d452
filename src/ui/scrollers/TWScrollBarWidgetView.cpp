/*
 * Couples a bar to a tile scroller in both directions, with a progression from 0 to 1 as the
 * common measure. `OnViewUpdate` moves the bar when the scroller's progression has changed, and a
 * drag on the bar goes through `DragBarTo` back to the scroller. Both convert between progression
 * and coordinate with the `Track`.
 */
#include "ui/scrollers/TWScrollBarWidgetView.h"

#include <algorithm>

namespace tarnwick {

using velisto::TileScrollerType;
using velisto::TWTileScroller;

namespace {

constexpr float kBarTouchMargin = 25;

} // namespace

// The type is read once and kept, so it can still be asked for after the scroller is gone.
TWScrollBarWidgetModel::TWScrollBarWidgetModel(TWTileScroller* scroller)
    : scroller(scroller), scrollerType(scroller ? scroller->GetScrollerType() : TileScrollerType::Horizontal) {}

velisto::VLSDrawable* TWScrollBarWidgetView::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.Is("ScrollBar", "ScrollBg")) return AddSprite(entry);
    // The area entry gives only its box and makes no drawable; it leaves through the next line.
    if (entry.Is("ScrollBar", "ScrollBarArea")) barArea = entry.Box();
    if (!entry.Is("ScrollBar", "ScrollBar")) return nullptr;

    bar = AddObject<ScrollBar>(entry, this);
    bar->SetTouchExtraOffsetX(kBarTouchMargin);
    return bar.Get();
}

TWTileScroller* TWScrollBarWidgetView::Scroller() const {
    const auto* barModel = GetModel<TWScrollBarWidgetModel>();
    return barModel ? barModel->GetTileScroller() : nullptr;
}

bool TWScrollBarWidgetView::IsHorizontal() const {
    // Needs a model. `OnViewUpdate` and `DragBarTo` make sure of one by testing `Scroller()`
    // first.
    return GetModel<TWScrollBarWidgetModel>()->GetTileScrollerType() == TileScrollerType::Horizontal;
}

TWScrollBarWidgetView::Track TWScrollBarWidgetView::GetTrack() const {
    // Half a bar is taken off at both ends to keep the bar inside the area. An area from 0 to 200
    // and a bar 40 wide give 20 to 180, so progression 0.5 lies at 100. The vertical track starts
    // at the largest y.
    if (IsHorizontal()) return {barArea.MinX() + bar->GetWidth() / 2, barArea.MaxX() - bar->GetWidth() / 2};
    return {barArea.MaxY() - bar->GetHeight() / 2, barArea.MinY() + bar->GetHeight() / 2};
}

void TWScrollBarWidgetView::MoveBarTo(float coordinate) {
    IsHorizontal() ? bar->SetCenterX(coordinate) : bar->SetCenterY(coordinate);
}

void TWScrollBarWidgetView::OnViewUpdate() {
    if (!bar || !Scroller()) return;
    const float progression = Scroller()->GetScrollProgression();
    // Stores the new value while comparing the old one. The optional is empty at first, so the
    // first update gets through whatever the progression is.
    if (std::exchange(lastProgression, progression) == progression) return;

    if (progression == TWTileScroller::kNothingToScroll) {
        bar->DisableButton();
        return;
    }
    const Track track = GetTrack();
    MoveBarTo(track.start + (track.end - track.start) * progression);
    bar->EnableButton();
}

void TWScrollBarWidgetView::DragBarTo(int x, int y) {
    if (!Scroller()) return;
    const Track track = GetTrack();
    float progression = Scroller()->GetScrollProgression();
    // A bar as long as its area leaves a track of no length, which the division below couldn't
    // take.
    if (progression == TWTileScroller::kNothingToScroll || track.start == track.end) {
        progression = 0;
    } else {
        const auto coordinate = static_cast<float>(IsHorizontal() ? x : y);
        // On a track from 20 to 180, a finger at 60 gives 40 / 160 = 0.25. On a track that runs
        // downwards in value both differences change sign, so the formula holds there too.
        const float touched = (coordinate - track.start) / (track.end - track.start);
        // Beyond the ends the bar isn't moved here; the progression is clamped, and `OnViewUpdate`
        // places the bar by it.
        if (touched > 0 && touched < 1) MoveBarTo(coordinate);
        if (touched != 0 && touched != 1) progression = std::clamp(touched, 0.0f, 1.0f);
    }
    Scroller()->SetScrollProgression(progression);
}

bool TWScrollBarWidgetView::ScrollBar::HandleTouchAtX(int x, int y) {
    // Only a touch that the button accepts starts a drag, so a finger that comes in from elsewhere
    // doesn't scroll.
    dragging = TWButton::HandleTouchAtX(x, y);
    return dragging;
}

bool TWScrollBarWidgetView::ScrollBar::HandleTouchMoveAtX(int x, int y) {
    const bool handled = TWButton::HandleTouchMoveAtX(x, y);
    if (dragging && view) view->DragBarTo(x, y);
    return handled;
}

bool TWScrollBarWidgetView::ScrollBar::HandleTouchEndAtX(int x, int y) {
    dragging = false;
    return TWButton::HandleTouchEndAtX(x, y);
}

} // namespace tarnwick
