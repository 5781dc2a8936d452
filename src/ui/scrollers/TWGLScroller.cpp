/*
 * Translates its drawables by an offset along one axis. A finger move only sets `swipeSpeed`;
 * `Draw` adds it to the offset, clamps the result and slows the throw down, so scrolling advances
 * with the draws. Touches come in points while the offset is in pixels, and `displayFactor`
 * converts between them. The lists hold weak references and are copied before they are walked,
 * because a called object may change them.
 */
#include "ui/scrollers/TWGLScroller.h"

#include "display/EngineUtils.h"
#include "engine/base/Ref.h"
#include "engine/graphics/MatrixStack.h"
#include "ui/widgets/ScreenArea.h"

#include <algorithm>

namespace tarnwick {

using velisto::VLSDrawable;
using velisto::VLSTouchable;

namespace {

constexpr float kFriction = 0.9f;

} // namespace

TWGLScroller::TWGLScroller()
    : touchRect(velisto::DesignArea()), drawRect(touchRect),
      displayFactor(static_cast<float>(velisto::EngineUtils::GetInstance()->GetDisplayFactor())) {}

TWGLScroller::~TWGLScroller() { RemoveAllChildrens(); }

void TWGLScroller::AddChild(VLSDrawable* child) {
    drawables.emplace_back(child);
    cleared = false;
}

void TWGLScroller::AddChild(TWGLScrollerObject* object) {
    // The cast selects the other overload; without it the method would call itself for ever.
    AddChild(static_cast<VLSDrawable*>(object));
    AddToInteractiveListFrom(object->GetInteractionList());
}

void TWGLScroller::AddChildersFromList(const std::vector<VLSDrawable*>& children) {
    for (VLSDrawable* child : children) AddChild(child);
}

void TWGLScroller::AddToInteractiveList(VLSTouchable* touchable) {
    touchables.emplace_back(touchable);
    cleared = false;
}

void TWGLScroller::AddToInteractiveListFrom(const std::vector<VLSTouchable*>& list) {
    for (VLSTouchable* touchable : list) AddToInteractiveList(touchable);
}

void TWGLScroller::RemoveAllChildrens() {
    // Detached first, so that a `Destroy` that reaches back into the scroller finds an empty list.
    for (VLSDrawable* drawable : std::exchange(drawables, {})) {
        if (ownsDrawables && drawable) drawable->Destroy();
    }
    clear();
}

void TWGLScroller::clear() {
    drawables.clear();
    touchables.clear();
    cleared = true;
}

bool TWGLScroller::CanSwipeAtPoint(int x, int y) const {
    return touchRect.Contains({static_cast<float>(x), static_cast<float>(y)});
}

void TWGLScroller::Draw() {
    const float thrown = AxisOffset() + swipeSpeed;
    // The horizontal offset runs from -`upperLimit` to 0, the vertical one from 0 to `upperLimit`.
    // With a horizontal limit of 300, an offset of -290 and a speed of -20 end at -300.
    AxisOffset() =
        IsHorizontal() ? std::min(std::max(thrown, -upperLimit), 0.0f) : std::max(std::min(thrown, upperLimit), 0.0f);
    swipeSpeed *= kFriction;

    const velisto::ScopedClip clip(drawRect);
    const engine::matrix::Scope scope;
    engine::matrix::Translate(offset.x, offset.y, 0);
    for (VLSDrawable* drawable : std::vector(drawables)) {
        if (drawable) drawable->Draw();
    }
}

void TWGLScroller::HandleTouchAtX(int x, int y) {
    swiping = false;
    if (!CanSwipeAtPoint(x, y)) return;
    // The touchables get the offset in points, before the touch itself: -100 pixels at a factor of
    // 2 become -50.
    const float shift = AxisOffset() / displayFactor;
    for (VLSTouchable* touchable : std::vector(touchables)) {
        if (!touchable) continue;
        IsHorizontal() ? touchable->SetTranslationX(shift) : touchable->SetTranslationY(shift);
        touchable->HandleTouchAtX(x, y);
    }
}

void TWGLScroller::HandleTouchMoveAtX(int x, int y) {
    for (VLSTouchable* touchable : std::vector(touchables)) {
        if (touchable) touchable->HandleTouchMoveAtX(x, y);
    }
    // The first move after a touch only records the coordinate, since there is no earlier one in
    // this swipe to compare it with.
    if (swiping && !CanSwipeAtPoint(x, y)) return;
    const int coordinate = IsHorizontal() ? x : y;
    // Replaces the speed rather than adding to it: 8 points at a factor of 2 give 16 pixels for
    // the next draw.
    if (swiping) swipeSpeed = displayFactor * static_cast<float>(coordinate - lastCoordinate);
    lastCoordinate = coordinate;
    swiping = true;
}

void TWGLScroller::HandleTouchEndAtX(int x, int y) {
    // A touchable may release the scroller from its handler, and the loop still reads members
    // afterwards.
    const Ref<TWGLScroller> keepAlive = this;
    swiping = false;
    for (VLSTouchable* touchable : std::vector(touchables)) {
        // Tested for each entry, since a handler may empty the scroller while the loop runs over
        // its copy.
        if (touchable && !cleared) touchable->HandleTouchEndAtX(x, y);
    }
}

} // namespace tarnwick
