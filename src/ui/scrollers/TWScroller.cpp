/*
 * Moves a list of sprites by one position, which a finger, a throw or a tween changes. A touch
 * runs through `TouchBegan`, `TouchMoved` and `TouchEnded`; the last sets speed and target, and
 * `Update` carries the movement on, towards the target for paged types or while springing back,
 * otherwise coasting. Tweens bypass this and write the position themselves. Horizontal positions
 * run from a negative limit to 0, vertical ones from 0 to a positive limit. `SetScrollerType`
 * computes these limits from the values at the time of the call, so page count, page distance and
 * scroll area have to be set before it.
 */
#include "ui/scrollers/TWScroller.h"

#include "display/sprites/VLSBasicObject.h"
#include "display/tween/Tweener.h"
#include "engine/base/Clock.h"
#include "foundation/TreeReaders.h"
#include "ui/widgets/ScreenArea.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarnwick {

using velisto::Tweener;
using velisto::VLSBasicObject;

namespace {

constexpr float kScrollerFriction = 0.97f;
constexpr float kOverdragFactor = 0.2f;
constexpr float kFlickFactor = 15;
constexpr float kSlowestFlick = 2;
constexpr float kFastestFlick = 50;
constexpr std::int64_t kShortestFlickMilliseconds = 50;
constexpr float kStopSpeed = 0.5f;
constexpr float kSlowestPageSpeed = 2;

// `copysign` alone would give 0 a direction; here 0 means that there is none.
float Sign(float value) { return value == 0 ? 0 : std::copysign(1.0f, value); }

EngineRect BoundsOf(VLSBasicObject& sprite) {
    return {{sprite.GetCenterX() - sprite.GetWidth() / 2, sprite.GetCenterY() - sprite.GetHeight() / 2},
            {sprite.GetWidth(), sprite.GetHeight()}};
}

} // namespace

TWScroller::TWScroller() : scrollArea(velisto::DesignArea()) { distanceBetweenScreens = scrollArea.size.height; }

// The tweens call back into this object and mustn't outlive it.
TWScroller::~TWScroller() { Tweener::RemoveTweensInAScreen(this); }

void TWScroller::AddChild(VLSBasicObject* child) {
    if (!child) return;
    children->Add(child);
    // The centre at this moment counts as the place for position 0. `SetPosition` pairs both lists
    // by index, so they must grow and empty together.
    initialPositions.push_back({child->GetCenterX(), child->GetCenterY()});
}

void TWScroller::AddChildersFromArray(EngineArray* sprites) {
    for (VLSBasicObject* sprite : tree::Each<VLSBasicObject>(sprites)) AddChild(sprite);
}

void TWScroller::RemoveAllChildrens() {
    children->Clear();
    initialPositions.clear();
}

bool TWScroller::IsHorizontal() const {
    return type == TWScrollerType::FreeHorizontal || type == TWScrollerType::PagedHorizontal;
}

bool TWScroller::IsPaged() const {
    return type == TWScrollerType::PagedHorizontal || type == TWScrollerType::PagedVertical;
}

void TWScroller::SetScrollerType(TWScrollerType newType) {
    type = newType;
    float range = static_cast<float>(totalScreens - 1) * distanceBetweenScreens;
    // With 5 screens 320 apart, a paged horizontal scroller goes from -1280 to 0. A free one with
    // an area 320 wide goes from -960 to 0.
    if (!IsPaged()) range -= IsHorizontal() ? scrollArea.size.width : scrollArea.size.height;
    lowerLimit = IsHorizontal() ? -std::trunc(range) : 0;
    upperLimit = IsHorizontal() ? 0 : std::trunc(range);
}

void TWScroller::SetScrollAreaRect() { scrollArea = velisto::DesignArea(); }

void TWScroller::SetScrollAreaRect(VLSBasicObject* bounds) { scrollArea = BoundsOf(*bounds); }

void TWScroller::SetClippingRect() { clippingRect = velisto::DesignArea(); }

void TWScroller::SetClippingRect(VLSBasicObject* bounds) { clippingRect = BoundsOf(*bounds); }

void TWScroller::SetPosition(float x, float y) {
    position = {x, y};
    for (std::size_t index = 0; index < initialPositions.size(); ++index) {
        const EnginePoint center = initialPositions[index] + position;
        auto* child = dynamic_cast<VLSBasicObject*>(children->At(static_cast<int>(index)));
        if (child) child->SetCenter(center.x, center.y);
    }
}

void TWScroller::SetAxisPosition(float value) {
    IsHorizontal() ? SetPosition(value, position.y) : SetPosition(position.x, value);
}

float TWScroller::Within(float value, float margin) const {
    // A margin of 0 gives the plain limits; a drag passes `extraOffsetLimit` to be let a little
    // beyond them.
    return std::min(std::max(value, lowerLimit - margin), upperLimit + margin);
}

float TWScroller::GetScrollerPos() const { return IsPaged() ? AxisPosition() : 0; }

float TWScroller::GetScreenPosition(int page) const {
    return IsPaged() ? static_cast<float>(IsHorizontal() ? -page : page) * distanceBetweenScreens : 0;
}

int TWScroller::GetCurrentScreenNumber() const {
    if (distanceBetweenScreens == 0) return 0;
    // The cast cuts the fraction off: at -500 with a distance of 320 this is page 1, although page
    // 2 is nearer. `TouchEnded` relies on it. Free types give 0, as `GetScrollerPos` does.
    return static_cast<int>((IsHorizontal() ? -GetScrollerPos() : GetScrollerPos()) / distanceBetweenScreens);
}

std::int64_t TWScroller::GetCurrentTime() { return engine::Clock::Milliseconds(); }

bool TWScroller::IsInScrollArea(int x, int y) const {
    return scrollArea.Contains({static_cast<float>(x), static_cast<float>(y)});
}

bool TWScroller::HandleTouchAtX(int x, int y) {
    springingBack = moved = false;
    if (!IsInScrollArea(x, y)) return false;
    touched = true;
    TouchBegan(AlongAxis(x, y));
    return true;
}

void TWScroller::HandleTouchMoveAtX(int x, int y) {
    const bool inside = IsInScrollArea(x, y);
    // A finger that slides into the area starts a drag there, as if it had just been put down.
    if (inside && !dragging) TouchBegan(AlongAxis(x, y));
    if (!dragging) return;
    TouchMoved(AlongAxis(x, y));
    // Leaving the area ends the drag like a lift, so the scroller begins to move by itself while
    // the finger is still down.
    if (!inside) TouchEnded(AlongAxis(x, y));
}

void TWScroller::HandleTouchEndAtX(int x, int y) {
    if (!IsInScrollArea(x, y)) return;
    touched = false;
    if (dragging) TouchEnded(AlongAxis(x, y));
}

void TWScroller::TouchBegan(float coordinate) {
    dragging = true;
    moving = false;
    travelled = direction = 0;
    lastCoordinate = coordinate;
    dragStartTime = GetCurrentTime();
}

void TWScroller::TrackFinger(float coordinate) {
    // Adds up the length of the path, so a finger that goes out and back to its start still counts
    // as moved.
    travelled += std::abs(coordinate - lastCoordinate);
    moved = travelled > maximumButtonClickMoveDistance;
    lastCoordinate = coordinate;
}

void TWScroller::TouchMoved(float coordinate) {
    float delta = coordinate - lastCoordinate;
    direction = Sign(delta);
    // Overwrites `lastCoordinate`, so the difference has to be taken before.
    TrackFinger(coordinate);
    const float next = AxisPosition() + delta;
    // Only a pull further outwards is damped: 10 points beyond a limit move the content by 2. The
    // way back isn't slowed.
    if ((delta > 0 && next > upperLimit) || (delta < 0 && next < lowerLimit)) delta *= kOverdragFactor;
    SetAxisPosition(Within(AxisPosition() + delta, extraOffsetLimit));
}

void TWScroller::TouchEnded(float coordinate) {
    TrackFinger(coordinate);
    // The lower bound keeps a very short touch from dividing by 0 or giving a huge speed. A path
    // of 100 in 150 ms gives 100 / 150 * 15 = 10 per update; 200 in 50 ms gives 60, which is cut
    // to 50.
    const auto elapsed = static_cast<float>(std::max(GetCurrentTime() - dragStartTime, kShortestFlickMilliseconds));
    const float speed = travelled / elapsed * kFlickFactor;
    swipeSpeed = speed > kSlowestFlick ? std::min(speed, kFastestFlick) * direction : 0;

    if (IsPaged()) {
        // The last direction of the finger decides, not the distance. At -500 with pages 320
        // apart, a finger last going left heads for page 2 at -640, one going right for page 1 at
        // -320.
        const bool towardsNextPage = IsHorizontal() ? direction < 0 : direction > 0;
        HeadFor(GetScreenPosition(GetCurrentScreenNumber() + (towardsNextPage ? 1 : 0)));
    }
    // Comes after the choice of page, so that a position beyond a limit overrides that target and
    // returns to the limit.
    if (const float limit = Within(AxisPosition(), 0); limit != AxisPosition()) {
        springingBack = true;
        HeadFor(limit);
    }
    dragging = false;
    moving = true;
    // From here on this is the direction of the coming movement, which may be opposite to the
    // finger's; `ApproachTarget` needs it to tell when the target is reached.
    direction = Sign(swipeSpeed);
}

void TWScroller::HeadFor(float goal) {
    target = goal;
    // A fifth of the way per update, less the friction. For a distance of 100 the steps are 19.4,
    // 18.8 and so on, and the sixth passes the goal.
    swipeSpeed = (goal - AxisPosition()) / 5;
}

void TWScroller::Update(long long) {
    if (!enabled) return;
    currentScreen = GetCurrentScreenNumber();
    if (moving) {
        swipeSpeed *= kScrollerFriction;
        IsPaged() || springingBack ? ApproachTarget() : Coast();
    }
    UpdatePercentage();
}

void TWScroller::ApproachTarget() {
    // Friction could otherwise slow the movement down so much that it never arrives.
    if (std::abs(swipeSpeed) < kSlowestPageSpeed) swipeSpeed = direction * kSlowestPageSpeed;
    const float next = AxisPosition() + swipeSpeed;
    // Positive while the target is still ahead. With target -640, next -645 and direction -1 it is
    // -5: the target has been passed, and the position is set to it exactly.
    moving = (target - next) * direction > 0;
    SetAxisPosition(moving ? next : target);
}

void TWScroller::Coast() {
    moving = std::abs(swipeSpeed) >= kStopSpeed;
    SetAxisPosition(Within(AxisPosition() + swipeSpeed, 0));
}

void TWScroller::UpdatePercentage() {
    const float range = upperLimit - lowerLimit;
    // The absolute value serves the horizontal types: -320 in a range of 1280 gives 0.25. Overdrag
    // is cut off, so the result stays between 0 and 1.
    percentage = range == 0 ? 0 : std::abs(Within(AxisPosition(), 0) / range);
}

void TWScroller::TweenTo(TWTweenToScreen screen) {
    // Indexed by the value of the enum, so the order here must match that of `TWTweenToScreen`.
    const int wanted[] = {tweenPage - 1, tweenPage + 1, totalScreens - 1, 0};
    tweenPage = std::max(0, std::min(wanted[static_cast<int>(screen)], totalScreens - 1));
    TweenTo(tweenPage);
}

void TWScroller::TweenTo(int page) {
    const float goal = GetScreenPosition(page);
    // A page outside the limits is ignored, not replaced by the nearest one.
    if (Within(goal, 0) == goal) TweenTo(IsHorizontal() ? EnginePoint{goal, 0} : EnginePoint{0, goal});
}

void TWScroller::TweenBy(EnginePoint distance) {
    // Stops a running tween, which would otherwise go on writing the same position, and marks both
    // axes as completed. An axis without distance then stays so.
    StopTween();
    TweenAxis(&EnginePoint::x, distance.x, tweenXCompleted);
    TweenAxis(&EnginePoint::y, distance.y, tweenYCompleted);
}

void TWScroller::TweenAxis(float EnginePoint::*axis, float distance, bool& completed) {
    if (distance == 0) return;
    completed = false;
    // Writes only its own axis and takes the other as it stands, so that both tweens can run at
    // once.
    const auto moveTo = [this, axis](double value) {
        position.*axis = static_cast<float>(value);
        SetPosition(position.x, position.y);
    };
    Tweener::AddTween(velisto::kTweenEaseOutSine, position.*axis, position.*axis + distance, scrollDelay,
                      Callback(this, [&completed] { completed = true; }), {this, moveTo});
}

void TWScroller::StopTween() {
    Tweener::RemoveTweensInAScreen(this);
    tweenXCompleted = tweenYCompleted = true;
}

void TWScroller::Draw() {
    // The optional lets the clip exist only when wanted and still last until the children are
    // drawn.
    std::optional<velisto::ScopedClip> clip;
    if (clippingEnabled) clip.emplace(clippingRect);
    for (VLSBasicObject* child : tree::Each<VLSBasicObject>(children)) child->Draw();
}

} // namespace tarnwick
