/*
 * Moves a scroller's content along its axis. The touch handlers turn finger movement into
 * `position` and build up a drag velocity, which the end of the touch hands over as the release
 * velocity. `OnViewUpdate` then lets one source lead: automatic steps, the approach to a target,
 * or coasting followed by snapping back. `Apply` receives the resulting position, but while the
 * page holder is being tweened the position is read from the holder instead.
 */
#include "display/tween/Tweener.h"
#include "ui/scrollers/TWTilePageHolder.h"
#include "ui/scrollers/TWTileScroller.h"

#include <cmath>

namespace velisto {

namespace {

constexpr float kSlowestFling = 5;
constexpr float kElasticResistance = 10;
constexpr int kEdgeHoldUpdates = 10;
constexpr int kAutoScrollStepFrames = 30;

} // namespace

void TWTileScroller::EnableAutoScrollingWithDelay(int updates) {
    autoScrolling = true;
    autoScrollDelay = updates;
}

void TWTileScroller::ModifyTheScrollingParameters(float newDeceleration, float newSpeedDivisor) {
    deceleration = newDeceleration;
    speedDivisor = newSpeedDivisor;
}

// `Growth` folds both directions into one test, where a positive distance means beyond that end.
// In a horizontal scroller with ends 0 and -300, 20 gives 0, -350 gives -300, and -100 comes back
// unchanged, which `DragTo` relies on when it compares for equality.
float TWTileScroller::Confine(float candidate) const {
    const auto pastNearEnd = static_cast<float>(Growth()) * (candidate - static_cast<float>(nearEnd));
    const auto pastFarEnd = static_cast<float>(Growth()) * (static_cast<float>(FarEnd()) - candidate);
    if (pastNearEnd > 0) return static_cast<float>(nearEnd);
    return pastFarEnd > 0 ? static_cast<float>(FarEnd()) : candidate;
}

bool TWTileScroller::HandleTouchAtX(int x, int y) {
    if (touchLocked) return false;
    if (!IsScrollingByItself()) {
        lastTouch = AlongAxis(x, y);
        dragVelocity = 0;
    }
    dragged = false;
    return TWWidgetPanel::HandleTouchAtX(x, y);
}

bool TWTileScroller::HandleTouchMoveAtX(int x, int y) {
    if (pageHolder->getTweeningWidget() || touchLocked) return false;
    const bool handled = TWWidgetPanel::HandleTouchMoveAtX(x, y);
    if (touchedOnValidTouchArea && !IsScrollingByItself()) DragTo(AlongAxis(x, y));
    return handled;
}

void TWTileScroller::DragTo(float coordinate) {
    const float distance = std::trunc(coordinate - lastTouch);
    // Turning back discards the speed built up the other way, so a fling follows the finger's
    // latest direction.
    if (dragVelocity * distance < 0) dragVelocity = 0;

    const float allowed = Confine(position + distance);
    if (allowed == position + distance) {
        dragVelocity += distance;
        position = allowed;
        if (dragVelocity != 0) dragged = true;
    } else if (elasticEdges && IsHorizontal()) {
        // Past an end the content moves a tenth of the finger's way, 30 giving 3, and each such
        // move restarts the updates during which `SnapBack` holds off.
        dragVelocity += distance / kElasticResistance;
        position += distance / kElasticResistance;
        edgeHold = kEdgeHoldUpdates;
    } else {
        dragVelocity = 0;
        position = allowed;
    }
    Apply(position);
    lastTouch = coordinate;
    releaseVelocity = 0;
}

bool TWTileScroller::HandleTouchEndAtX(int x, int y) {
    if (touchLocked) return false;
    releaseVelocity = dragVelocity;
    lastTouch = AlongAxis(x, y);
    const bool flung = std::abs(std::trunc(releaseVelocity)) > kSlowestFling && !IsScrollingByItself();
    // Only a touch that neither flung nor dragged the content ends in the panel as an ordinary
    // touch.
    if (!flung && !std::exchange(dragged, false)) return TWWidgetPanel::HandleTouchEndAtX(x, y);

    // The tile under the finger scrolled with it, and would stay pressed.
    pageHolder->CancelTouch();
    return false;
}

void TWTileScroller::OnViewUpdate() {
    setTweeningWidget(pageHolder->getTweeningWidget());
    if (autoScrolling) {
        UpdateAutoScrolling();
    } else if (movingToTarget) {
        ApproachTarget();
    } else if (const bool moved = SnapBack(Coast()); getTweeningWidget()) {
        // The tween overrides what coasting has just computed, so later motion starts from where
        // the holder really is.
        position = HolderPosition();
        Apply(position);
    } else if (moved && !touchLocked) {
        Apply(position);
    }
}

void TWTileScroller::UpdateAutoScrolling() {
    const int stopCount = static_cast<int>(autoScrollStops.size());
    if (stopCount < 2) return;
    // With a delay of 120 the step falls on the 121st update. Three stops are visited as 0, 1, 2,
    // 1, 0.
    if (autoScrollCounter++ == autoScrollDelay) {
        autoScrollCounter = 0;
        if (autoScrollIndex == stopCount - 1) autoScrollDirection = -1;
        if (autoScrollIndex == 0) autoScrollDirection = 1;
        autoScrollIndex += autoScrollDirection;
        const int stop = autoScrollStops[static_cast<std::size_t>(autoScrollIndex)];
        TweenHolder(kTweenEaseNone, kAutoScrollStepFrames, HolderPosition(), static_cast<float>(-Growth() * stop));
    }
    if (pageHolder->getTweeningWidget()) Apply(HolderPosition());
}

void TWTileScroller::ApproachTarget() {
    if (std::abs(targetPosition - position) > 0.5f) {
        position += (targetPosition - position) / 2;
        Apply(position);
    } else {
        position = targetPosition;
        movingToTarget = false;
    }
}

bool TWTileScroller::Coast() {
    if (std::abs(releaseVelocity) <= 1) {
        // Letting it fade makes it a measure of the finger's recent speed.
        dragVelocity -= dragVelocity / 5;
        return false;
    }
    releaseVelocity -= releaseVelocity / deceleration;
    // With the default parameters a release velocity of 30 drops to 28 and moves the content by 5.
    position += std::trunc(releaseVelocity / speedDivisor);
    return true;
}

bool TWTileScroller::SnapBack(bool moved) {
    if (edgeHold > 0) {
        --edgeHold;
        return moved;
    }
    const float overshoot = Confine(position) - position;
    if (std::abs(overshoot) <= 1) return moved;

    const float before = std::trunc(position);
    releaseVelocity = dragVelocity = 0;
    // Covers half the way back, cut to whole units: 21 beyond the near end becomes 11, then 6, 3,
    // 2 and 1, where it rests.
    position += std::trunc(overshoot / 2);
    return std::abs(before - position) >= 1;
}

} // namespace velisto
