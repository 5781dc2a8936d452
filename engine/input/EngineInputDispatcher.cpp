/*
 * Keeps the list of living delegates and passes typed text and deletions to the attached one.
 * Attaching and detaching ask for permission first, then change `attached`, then notify, so a
 * callback already sees the new state. No lock guards that state, so calls must not overlap
 * between threads.
 */
#include "engine/input/EngineInputDispatcher.h"

#include "engine/app/EngineView.h"

#include <algorithm>
#include <utility>

EngineInputDispatcher& EngineInputDispatcher::Shared() {
    // Not destroyed at exit, so a delegate with static lifetime can still remove itself then.
    static auto* dispatcher = new EngineInputDispatcher;
    return *dispatcher;
}

void EngineInputDispatcher::InsertText(const std::string& text) {
    if (attached && !text.empty()) attached->insertText(text);
}

void EngineInputDispatcher::DeleteBackward() {
    if (attached) attached->deleteBackward();
}

std::string EngineInputDispatcher::GetContentText() const { return attached ? attached->getContentText() : ""; }

void EngineInputDispatcher::Broadcast(KeyboardEvent event, const EngineKeyboardInfo& info) {
    // A handler may close the form and destroy the fields that are still to be told.
    const std::vector<EngineInputDelegate*> snapshot = delegates;
    for (EngineInputDelegate* delegate : snapshot) {
        // Compares addresses without touching the object. A delegate added during the broadcast is
        // not told.
        if (IsAlive(delegate)) (delegate->*event)(info);
    }
}

void EngineInputDispatcher::Add(EngineInputDelegate* delegate) { delegates.push_back(delegate); }

void EngineInputDispatcher::Remove(EngineInputDelegate* delegate) {
    std::erase(delegates, delegate);
    if (attached != delegate) return;
    attached = nullptr;
    // No `didDetachWithIME` here: this runs from the base destructor, when the derived part is
    // already gone.
    EngineView::Shared().SetKeyboardVisible(false);
}

bool EngineInputDispatcher::Attach(EngineInputDelegate* delegate) {
    if (attached == delegate) return true;
    if (attached && !attached->canDetachWithIME()) return false;
    if (!delegate->canAttachWithIME()) return false;
    if (EngineInputDelegate* previous = std::exchange(attached, delegate)) previous->didDetachWithIME();
    delegate->didAttachWithIME();
    return true;
}

bool EngineInputDispatcher::Detach(EngineInputDelegate* delegate) {
    if (attached != delegate || !delegate->canDetachWithIME()) return false;
    // `canDetachWithIME` may itself attach another delegate or destroy this one, so both are
    // checked again before acting.
    if (attached == delegate) attached = nullptr;
    if (IsAlive(delegate)) delegate->didDetachWithIME();
    return true;
}

bool EngineInputDispatcher::IsAlive(const EngineInputDelegate* delegate) const {
    return std::find(delegates.begin(), delegates.end(), delegate) != delegates.end();
}
