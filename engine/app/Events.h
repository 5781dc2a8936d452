#pragma once

#include "engine/base/Callback.h"

#include <string>

/// The engine's own broadcasts, delivered at once on the GL thread.
namespace engine::events {

/// The GL context was re-created and everything in it has been reloaded.
inline constexpr const char* kComeToForeground = "event_come_to_foreground";

/// The subscription ends with the callback's target.
void Observe(const std::string& name, Callback callback);
void Post(const std::string& name);

} // namespace engine::events
