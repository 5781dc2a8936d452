/*
 * Offers each touch to a list of touchables, front to back, until one takes it. The list holds
 * them weakly: entries that have died are cleared out when something is added and skipped
 * elsewhere. Touches and enabling calls walk over a copy, because what they call may change the
 * list or even destroy this handler.
 */
#include "display/screens/VLSInteractionHandler.h"

#include <algorithm>

namespace velisto {

void VLSInteractionHandler::AddToInteractiveList(VLSTouchable* touchable) {
    std::erase(touchables, nullptr);
    if (touchable) touchables.emplace_back(touchable);
}

void VLSInteractionHandler::AddToFrontOfInteractiveList(VLSTouchable* touchable) {
    std::erase(touchables, nullptr);
    if (touchable) touchables.emplace(touchables.begin(), touchable);
}

// Takes out one entry only, so a touchable that was added twice stays in once.
void VLSInteractionHandler::RemoveInteractiveList(VLSTouchable* touchable) {
    const auto found = std::find(touchables.begin(), touchables.end(), touchable);
    if (found != touchables.end()) touchables.erase(found);
}

VLSInteractionHandler::Touchables VLSInteractionHandler::GetInteractionList() const {
    Touchables living(touchables.begin(), touchables.end());
    std::erase(living, nullptr);
    return living;
}

bool VLSInteractionHandler::HandleTouchAtX(int x, int y) { return Offer(&VLSTouchable::HandleTouchAtX, x, y); }

bool VLSInteractionHandler::HandleTouchMoveAtX(int x, int y) { return Offer(&VLSTouchable::HandleTouchMoveAtX, x, y); }

bool VLSInteractionHandler::HandleTouchEndAtX(int x, int y) { return Offer(&VLSTouchable::HandleTouchEndAtX, x, y); }

bool VLSInteractionHandler::Offer(bool (VLSTouchable::*handler)(int, int), int x, int y) {
    // Reset for each event, so the flag speaks of the latest one only.
    touchConsumed = false;
    const Weak<VLSInteractionHandler> self = this;
    for (VLSTouchable* touchable : std::vector(touchables)) {
        if (!touchable || !(touchable->*handler)(x, y)) continue;
        // The touchable may have destroyed this handler, in which case the member must not be
        // written.
        if (self) touchConsumed = true;
        return true;
    }
    return false;
}

// The walk is over the touchables as they stood when it began, whatever they add or remove. Its copy keeps its room
// for the next walk: the HUD turns its interactions off and on every few seconds of a steady lobby.
void VLSInteractionHandler::TellAll(void (VLSTouchable::*operation)()) {
    const Weak<VLSInteractionHandler> self = this;
    // Moving the spare list out leaves the member empty, so a nested call from an operation fills
    // a list of its own.
    std::vector<Weak<VLSTouchable>> walk = std::move(spareWalk);
    walk.assign(touchables.begin(), touchables.end());
    for (VLSTouchable* touchable : walk) {
        if (touchable) (touchable->*operation)();
    }
    walk.clear();
    if (self) spareWalk = std::move(walk);
}

void VLSInteractionHandler::EnableAllInteractions() { TellAll(&VLSTouchable::EnableTouch); }

void VLSInteractionHandler::DisableAllInteractions() { TellAll(&VLSTouchable::DisableTouch); }

// The others get both calls, enable and then disable, and need not be in this handler's list. Null
// entries are skipped.
void VLSInteractionHandler::EnableAllInteractionsExcept(const Touchables& others) {
    EnableAllInteractions();
    for (VLSTouchable* other : others) {
        if (other) other->DisableTouch();
    }
}

void VLSInteractionHandler::DisableAllInteractionsExcept(const Touchables& others) {
    DisableAllInteractions();
    for (VLSTouchable* other : others) {
        if (other) other->EnableTouch();
    }
}

} // namespace velisto
