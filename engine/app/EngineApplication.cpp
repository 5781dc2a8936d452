/*
 * Registers the newest application object globally and launches it.
 */
#include "engine/app/EngineApplication.h"

namespace {

EngineApplication* current = nullptr;

} // namespace

EngineApplication::EngineApplication() { current = this; }

EngineApplication::~EngineApplication() {
    // A newer object may have taken over `current`; its registration must survive.
    if (current == this) current = nullptr;
}

EngineApplication* EngineApplication::Current() { return current; }

bool EngineApplication::Run() { return DidFinishLaunching(); }
