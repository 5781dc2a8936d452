#pragma once

#include "engine/base/EngineArray.h"
#include "engine/base/EnginePointArray.h"

#include <cstdint>

namespace velisto {
class VLSBasicObject;
}

namespace tarnwick {

enum class TWScrollerType { FreeHorizontal = 0, FreeVertical = 1, PagedHorizontal = 2, PagedVertical = 3 };
enum class TWTweenToScreen { Previous = 0, Next = 1, Last = 2, First = 3 };

/// Scrolls a set of sprites together along one axis: drag, flick with friction, spring-back and optional paging.
class TWScroller : public EngineObject {
public:
    TWScroller();
    ~TWScroller() override;

    /// The child scrolls from the centre that it has now.
    void AddChild(velisto::VLSBasicObject* child);
    void AddChildersFromArray(EngineArray* sprites);
    void RemoveAllChildrens();

    /// Works the limits out from the page count, the page size and the scroll area, so set those first.
    void SetScrollerType(TWScrollerType newType);
    /// Without an argument, the whole screen.
    void SetScrollAreaRect();
    void SetScrollAreaRect(velisto::VLSBasicObject* bounds);
    void SetScrollAreaRect(const EngineRect& rect) { scrollArea = rect; }
    void SetClippingRect();
    void SetClippingRect(velisto::VLSBasicObject* bounds);
    void SetClippingRect(const EngineRect& rect) { clippingRect = rect; }
    const EngineRect& getScrollRect() const { return scrollArea; }
    const EngineRect& getClippingRect() const { return clippingRect; }

    void SetPosition(float x, float y);
    EnginePoint GetPosition() const { return position; }
    /// These three are 0 for the free types.
    float GetScrollerPos() const;
    float GetScreenPosition(int page) const;
    int GetCurrentScreenNumber() const;

    bool HandleTouchAtX(int x, int y);
    void HandleTouchMoveAtX(int x, int y);
    void HandleTouchEndAtX(int x, int y);
    void Update(long long milliseconds);
    void Draw();

    void TweenTo(TWTweenToScreen screen);
    void TweenTo(int page);
    void TweenTo(EnginePoint point) { TweenBy(point - position); }
    void TweenBy(EnginePoint distance);
    void StopTween();
    bool IsTweening() const { return !tweenXCompleted || !tweenYCompleted; }

    float getSwipeSpeed() const { return swipeSpeed; }
    bool getIsTouched() const { return touched; }
    /// Whether the touch has travelled too far to be a tap.
    bool getIsMoved() const { return moved; }
    int getCurrentScreen() const { return currentScreen; }
    /// From 0 to 1.
    float getCurrentScrollerPercentage() const { return percentage; }
    EngineArray* getChildren() const { return children; }

    int totalScreens = 0;
    float distanceBetweenScreens = 0;
    float upperLimit = 0;
    float lowerLimit = 0;
    /// How far a drag may go past a limit.
    float extraOffsetLimit = 100;
    float maximumButtonClickMoveDistance = 5;
    /// The length of a tween, in frames.
    int scrollDelay = 30;
    bool enabled = true;
    bool clippingEnabled = false;
    /// Kept for the owner.
    Ref<EngineObject> scrollAreaObject;
    Ref<EngineObject> tweeningParameters;

private:
    bool IsHorizontal() const;
    bool IsPaged() const;
    float AlongAxis(int x, int y) const { return static_cast<float>(IsHorizontal() ? x : y); }
    float AxisPosition() const { return IsHorizontal() ? position.x : position.y; }
    void SetAxisPosition(float value);
    float Within(float value, float margin) const;
    bool IsInScrollArea(int x, int y) const;
    static std::int64_t GetCurrentTime();

    void TouchBegan(float coordinate);
    void TouchMoved(float coordinate);
    void TouchEnded(float coordinate);
    void TrackFinger(float coordinate);
    void HeadFor(float goal);
    void ApproachTarget();
    void Coast();
    void UpdatePercentage();
    void TweenAxis(float EnginePoint::*axis, float distance, bool& completed);

    TWScrollerType type = TWScrollerType::FreeVertical;
    EnginePoint position;
    Ref<EngineArray> children = MakeRef<EngineArray>();
    EnginePointArray initialPositions;
    EngineRect scrollArea;
    EngineRect clippingRect;
    int currentScreen = 0;
    int tweenPage = 0;
    float percentage = 0;

    bool touched = false;
    bool dragging = false;
    bool moved = false;
    float lastCoordinate = 0;
    float travelled = 0;
    std::int64_t dragStartTime = 0;
    float direction = 0;

    bool moving = false;
    bool springingBack = false;
    float swipeSpeed = 0;
    float target = 0;
    bool tweenXCompleted = true;
    bool tweenYCompleted = true;
};

} // namespace tarnwick
