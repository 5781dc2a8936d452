#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constinit std::mutex sinkMutex;

// Never destroyed: detached workers may log while the process exits.
LogSink& Sink() {
    static auto* const sink = new LogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    return *sink;
}

[[gnu::format(printf, 1, 0)]] std::string FormatList(const char* format, va_list arguments) {
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    if (length <= 0) return {};
    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

} // namespace

void Log(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = FormatList(format, arguments);
    va_end(arguments);
    const std::lock_guard lock(sinkMutex);
    if (Sink()) Sink()(line);
}

LogSink SetLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(Sink(), std::move(sink));
}

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

} // namespace engine
