#pragma once

#include "display/screens/VLSInteractionHandler.h"
#include "display/sprites/VLSDrawable.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Geometry.h"

#include <vector>

namespace tarnwick {

enum class TWScrollTraslateType { Horizontal = 0, Vertical = 1 };

/// A drawable that brings its own touchables into a `TWGLScroller`.
class TWGLScrollerObject : public virtual velisto::VLSDrawable, public velisto::VLSInteractionHandler {};

/// Draws a list of drawables under one clipped translation that the finger can throw along an axis. It only borrows
/// them, unless `SetAutoReleaseObjects` makes it their owner.
class TWGLScroller : public EngineObject {
public:
    TWGLScroller();
    ~TWGLScroller() override;
    void Destroy() { release(); }

    void AddChild(velisto::VLSDrawable* child);
    void AddChild(TWGLScrollerObject* object);
    void AddChildersFromList(const std::vector<velisto::VLSDrawable*>& children);
    void AddToInteractiveList(velisto::VLSTouchable* touchable);
    void AddToInteractiveListFrom(const std::vector<velisto::VLSTouchable*>& list);
    void SetAutoReleaseObjects() { ownsDrawables = true; }
    void RemoveAllChildrens();
    /// Empties the lists and destroys nothing.
    void clear();
    int NumberOfChildren() const { return static_cast<int>(drawables.size()); }

    TWScrollTraslateType getScrollerType() const { return axis; }
    void setScrollerType(TWScrollTraslateType type) { axis = type; }
    void SetDrawRect(const EngineRect& rect) { drawRect = rect; }
    void SetTouchRect(const EngineRect& rect) { touchRect = rect; }
    void SetClippingRect(const EngineRect& rect) { drawRect = touchRect = rect; }
    /// In points.
    void SetScrollerUpperLimit(float limit) { upperLimit = limit * displayFactor; }
    /// In pixels.
    void SetTo(float pixels) { AxisOffset() = pixels; }
    EnginePoint GetOffset() const { return offset; }
    bool CanSwipeAtPoint(int x, int y) const;

    void Update() {}
    /// Also advances the throw.
    void Draw();
    /// Every touchable is offered each event; none stops the others.
    void HandleTouchAtX(int x, int y);
    void HandleTouchMoveAtX(int x, int y);
    void HandleTouchEndAtX(int x, int y);

private:
    bool IsHorizontal() const { return axis == TWScrollTraslateType::Horizontal; }
    float& AxisOffset() { return IsHorizontal() ? offset.x : offset.y; }

    std::vector<Weak<velisto::VLSDrawable>> drawables;
    std::vector<Weak<velisto::VLSTouchable>> touchables;
    bool ownsDrawables = false;
    bool cleared = false;
    TWScrollTraslateType axis = TWScrollTraslateType::Horizontal;
    EngineRect touchRect;
    EngineRect drawRect;
    float displayFactor;
    float upperLimit = 0;
    EnginePoint offset;
    bool swiping = false;
    int lastCoordinate = 0;
    float swipeSpeed = 0;
};

} // namespace tarnwick
