#pragma once

#include <functional>
#include <string>

namespace velisto {

/// What the foundation and the display need from the layers above them. The library fills these in when it loads,
/// before any worker runs; one that is left empty is skipped.
struct Hooks {
    using ErrorReporter =
        std::function<void(const std::string& title, const std::string& message, const std::string& owner)>;

    /// Called on any thread.
    ErrorReporter reportError;
    /// Called on the main thread only.
    ErrorReporter reportErrorFromMainThread;
    std::function<std::string()> socialAccessToken;
    /// Runs after the screens have been drawn.
    std::function<void()> hudPostDraw;
    /// Taken as true while empty.
    std::function<bool()> isHDDisplay;
};

Hooks& GetHooks();

} // namespace velisto
