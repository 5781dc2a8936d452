/*
 * Gives a layer the window's size at the time Init runs; an override has to call it to get that
 * size.
 */
#include "engine/scene/EngineLayer.h"

#include "engine/app/EngineDirector.h"

bool EngineLayer::Init() {
    SetContentSize(EngineDirector::Shared().GetWindowSize());
    return true;
}
