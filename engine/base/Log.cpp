#include "engine/base/Log.h"

#include <algorithm>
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

/// Into `text`, in place of what it held: in one pass when the text's room holds the line, as a kept one mostly does.
[[gnu::format(printf, 2, 0)]] void FormatList(std::string& text, const char* format, va_list arguments) {
    va_list again;
    va_copy(again, arguments);
    text.resize(text.capacity());
    const int length = std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    if (length > 0 && static_cast<std::size_t>(length) > text.size()) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
}

[[gnu::format(printf, 1, 0)]] std::string FormatList(const char* format, va_list arguments) {
    std::string text;
    FormatList(text, format, arguments);
    return text;
}

} // namespace

// Formatted under the lock into one line kept for all, so that logging allocates nothing once a line has been as long,
// and not at all without a sink.
void Log(const char* format, ...) {
    static auto* const line = new std::string;
    const std::lock_guard lock(sinkMutex);
    if (!Sink()) return;
    va_list arguments;
    va_start(arguments, format);
    FormatList(*line, format, arguments);
    va_end(arguments);
    Sink()(*line);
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
