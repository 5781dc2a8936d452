#pragma once

#include <functional>
#include <string>

namespace engine {

/// Writes one line to the platform log, from any thread.
[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...);

/// Where lines go: standard error until a sink is set, nowhere when it is empty. A sink must not log.
using LogSink = std::function<void(const std::string& line)>;
/// Returns the sink that was in place.
LogSink SetLogSink(LogSink sink);

/// `printf` into a string of any length.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

} // namespace engine
