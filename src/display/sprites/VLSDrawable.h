#pragma once

#include "engine/base/CallbackTarget.h"
#include "engine/base/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace velisto {

/// Anything that can stand in a draw list. Derive from it *virtually*. Every operation but `Draw` and `Destroy` has a
/// neutral default, so tweens and animations can be applied to a drawable without knowing its class.
///
/// Ownership: a drawable has exactly one owner, an `Owned<T>` or the `DisplayContainer` that was given one. The owner
/// ends it with a single call of `Destroy`; nobody else calls that. A basic object is reference-counted and `Destroy`
/// gives back the owner's reference, so a `Ref` may keep it a little longer. Every other drawable runs its unload hook
/// and deletes itself, and must not be held in a `Ref`. To remember a drawable that a list owns, keep a `Weak<T>`.
class VLSDrawable : public virtual CallbackTarget {
public:
    virtual std::string getName() const { return name; }
    /// Compares without the copy that `getName` makes, for lookups that run every frame.
    bool HasName(std::string_view candidate) const { return name == candidate; }
    virtual void setName(const std::string& newName) { name = newName; }
    virtual std::string getType() const { return type; }
    virtual void setType(const std::string& newType) { type = newType; }

    virtual void Draw() = 0;
    /// For the owner alone; see above.
    virtual void Destroy() = 0;

    virtual void SetColor(float /*red*/, float /*green*/, float /*blue*/, float /*alpha*/) {}
    virtual EngineColor4F GetColor() const { return {0, 0, 0, 0}; }
    virtual void SetAlpha(float) {}
    virtual void SetVisible(bool) {}

    virtual float GetCenterX() const { return 0; }
    virtual float GetCenterY() const { return 0; }
    virtual void SetCenterX(float) {}
    virtual void SetCenterY(float) {}
    virtual void SetCenter(int /*x*/, int /*y*/) {}

    virtual float GetScale() const { return 0; }
    virtual float GetScaleFromCenter() const { return 0; }
    virtual float GetXScale() const { return 0; }
    virtual float GetYScale() const { return 0; }
    virtual void SetScaleFromCenter(float) {}
    virtual void SetXScaleFromCenter(float) {}
    virtual void SetYScaleFromCenter(float) {}

    /// Degrees, counter-clockwise.
    virtual float GetRotation() const { return 0; }
    virtual void SetRotation(float) {}
    virtual void SetFlipHorizontal(bool) {}
    virtual void SetFlipVertical(bool) {}

    virtual int GetMaxFrames() const { return 0; }
    virtual void SetFrame(int) {}
    virtual void SetAnimated(bool) {}
    /// Frames per draw.
    virtual void SetAnimSpeed(float) {}
    virtual void SetAnimReverse(bool) {}
    /// -1 repeats for ever.
    virtual void SetAnimationLoopCount(int) {}
    /// The length, in frames, of the action being played on the object.
    virtual void SetDuration(float) {}

    /// 0 fixes the object to the screen; otherwise it follows the camera position divided by this.
    float objectLayer = 0;

private:
    std::string name;
    std::string type;
};

struct DrawableDestroyer {
    void operator()(VLSDrawable* drawable) const { drawable->Destroy(); }
};

/// The owner of a drawable that is in no draw list. Move it into one with `addDisplayChild`.
template <class T>
using Owned = std::unique_ptr<T, DrawableDestroyer>;

template <class T, class... Arguments>
Owned<T> MakeOwned(Arguments&&... arguments) {
    return Owned<T>(new T(std::forward<Arguments>(arguments)...));
}

} // namespace velisto
