/*
 * Ties a delegate's lifetime to its place in the shared dispatcher's list, and leaves the rules of
 * attaching and detaching to that dispatcher.
 */
#include "engine/input/EngineInputDelegate.h"

#include "engine/input/EngineInputDispatcher.h"

EngineInputDelegate::EngineInputDelegate() { EngineInputDispatcher::Shared().Add(this); }

EngineInputDelegate::~EngineInputDelegate() { EngineInputDispatcher::Shared().Remove(this); }

bool EngineInputDelegate::attachWithIME() { return EngineInputDispatcher::Shared().Attach(this); }

bool EngineInputDelegate::detachWithIME() { return EngineInputDispatcher::Shared().Detach(this); }
