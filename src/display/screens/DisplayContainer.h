#pragma once

#include "display/sprites/VLSDrawable.h"
#include "engine/base/Geometry.h"
#include "engine/base/Weak.h"

#include <string>
#include <vector>

namespace velisto {

/// A draw list, bottom first. It owns its children (see `VLSDrawable`) and destroys each exactly once.
///
///     icon = AddChild<VLSBasicObject>();                  // make and add; keep the result in a Weak<T>
///     addDisplayChild(std::move(ownedView));              // hand over one that was made earlier
///     other.addDisplayChild(removeDisplayChild(child));   // move a child to another list
///
/// The list may be changed at any time, even from a child's `Draw`. A child that is told to go during a touch, or
/// while this list is drawing, is destroyed only when that is over, so the code that asked never runs on freed memory.
class DisplayContainer : public virtual CallbackTarget {
public:
    DisplayContainer() = default;
    DisplayContainer(const DisplayContainer&) = delete;
    DisplayContainer& operator=(const DisplayContainer&) = delete;
    ~DisplayContainer() override;

    virtual void Draw();

    /// Puts the child on top and returns it. Null is ignored.
    template <class T>
    T* addDisplayChild(Owned<T> child) {
        T* added = child.release();
        Append(added, true);
        return added;
    }

    template <class T, class... Arguments>
    T* AddChild(Arguments&&... arguments) {
        return addDisplayChild(MakeOwned<T>(std::forward<Arguments>(arguments)...));
    }

    /// Draws on top, for as long as it lives, a drawable that already has an owner (which may be this list).
    void AddBorrowedChild(VLSDrawable* child) { Append(child, false); }

    /// Takes the child out and hands it back; the result is null when this list did not own it.
    template <class T>
    [[nodiscard]] Owned<T> removeDisplayChild(T* child) {
        return Owned<T>(Detach(child) ? child : nullptr);
    }

    /// During a touch the child stays listed, and drawn, until the touch-up. One that is not listed is left alone.
    void removeAndDestroyDisplayChild(VLSDrawable* child);
    void removeAllDisplayChildren();
    /// Destroys the children that were waiting for a touch to end.
    void clearDestroyPool();

    /// An index that is negative or past the end means the top. A drawable that was not listed is borrowed.
    void setIndex(int index, VLSDrawable* child);
    void setToTop(VLSDrawable* child) { setIndex(-1, child); }
    /// -1 when absent.
    int getIndexOfDisplayChild(const VLSDrawable* child) const;

    std::vector<VLSDrawable*> getChildren() const;
    std::vector<VLSDrawable*> getChildrenByType(const std::string& type) const;
    int getNumberOfChildren() const;
    void logDraworder() const;

    void SetColor(float red, float green, float blue, float alpha);
    void UpdateAlpha(float alpha);

    /// For `DisplayInspector`: a container that moves or hides its children as a whole says so here.
    virtual EnginePoint GetChildrenOrigin() const { return {}; }
    virtual bool AreChildrenShown() const { return true; }

private:
    struct Child {
        Weak<VLSDrawable> drawable;
        bool owned = false;
    };

    void Append(VLSDrawable* child, bool owned);
    /// Removes every occurrence; true when the child was owned.
    bool Detach(const VLSDrawable* child);
    void DestroyChild(VLSDrawable* child);
    void DropEmptySlots();

    std::vector<Child> children;
    std::vector<Weak<VLSDrawable>> destroyPool;
    std::vector<Owned<VLSDrawable>> removedWhileDrawing;
    int drawDepth = 0;
};

} // namespace velisto
