/*
 * One shared registry links the platform's keyboard events to delegates: the public calls go out
 * to them, while registering and attaching are reserved for the delegate class through friendship.
 */
#pragma once

#include "engine/input/EngineInputDelegate.h"

#include <string>
#include <vector>

/// Routes keyboard input to the one attached delegate.
class EngineInputDispatcher {
public:
    using KeyboardEvent = void (EngineInputDelegate::*)(const EngineKeyboardInfo&);

    static EngineInputDispatcher& Shared();

    void InsertText(const std::string& text);
    void DeleteBackward();
    std::string GetContentText() const;
    /// Tells every delegate, attached or not.
    void Broadcast(KeyboardEvent event, const EngineKeyboardInfo& info = {});

private:
    friend class EngineInputDelegate;

    void Add(EngineInputDelegate* delegate);
    void Remove(EngineInputDelegate* delegate);
    bool Attach(EngineInputDelegate* delegate);
    bool Detach(EngineInputDelegate* delegate);
    bool IsAlive(const EngineInputDelegate* delegate) const;

    // Borrowed, in order of construction; the delegate's destructor takes its entry out.
    std::vector<EngineInputDelegate*> delegates;
    // Null or one of `delegates`; with null, text is dropped and the content reads as "".
    EngineInputDelegate* attached = nullptr;
};
