#pragma once

#include "display/screens/VLSTouchable.h"
#include "engine/base/Weak.h"

#include <vector>

namespace velisto {

/// Offers each touch event to its touchables, first to last, until one takes it. There is no capture: every phase of
/// a touch starts from the front again. The list owns nothing, and a touchable that dies leaves it by itself. A
/// touchable may change the list, or destroy the handler, while it handles an event.
class VLSInteractionHandler : public virtual CallbackTarget {
public:
    using Touchables = std::vector<VLSTouchable*>;

    /// Appends, so the newcomer is asked last.
    virtual void AddToInteractiveList(VLSTouchable* touchable);
    /// The newcomer is asked first.
    void AddToFrontOfInteractiveList(VLSTouchable* touchable);
    /// Removes the first occurrence.
    virtual void RemoveInteractiveList(VLSTouchable* touchable);
    void RemoveAllInteractives() { touchables.clear(); }
    Touchables GetInteractionList() const;

    /// Each answers, and leaves in `touchConsumed`, whether a touchable took the event.
    virtual bool HandleTouchAtX(int x, int y);
    virtual bool HandleTouchMoveAtX(int x, int y);
    virtual bool HandleTouchEndAtX(int x, int y);

    virtual void EnableAllInteractions();
    virtual void DisableAllInteractions();
    virtual void EnableAllInteractionsExcept(const Touchables& others);
    virtual void DisableAllInteractionsExcept(const Touchables& others);

    bool touchConsumed = false;

private:
    bool Offer(bool (VLSTouchable::*handler)(int, int), int x, int y);
    void TellAll(void (VLSTouchable::*operation)());

    std::vector<Weak<VLSTouchable>> touchables;
    /// Room for a walk's copy of `touchables`, kept between walks.
    std::vector<Weak<VLSTouchable>> spareWalk;
};

} // namespace velisto
