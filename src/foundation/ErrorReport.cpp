/*
 * Passes errors on to whichever hooks are set, with the owner from the settings unless the caller
 * names one. Without a report hook the error is dropped silently.
 */
#include "foundation/ErrorReport.h"

#include "foundation/Hooks.h"
#include "foundation/Settings.h"

namespace velisto {

void ReportError(const std::string& title, const std::string& message) {
    ReportError(title, message, GetSettings().errorOwner);
}

void ReportError(const std::string& title, const std::string& message, const std::string& owner) {
    if (const auto& report = GetHooks().reportError) report(title, message, owner);
}

void ReportErrorFromMainThread(const std::string& title, const std::string& message) {
    const auto& report = GetHooks().reportErrorFromMainThread;
    // Falls back to the plain hook, called right here on the current thread.
    if (!report) return ReportError(title, message);
    report(title, message, GetSettings().errorOwner);
}

} // namespace velisto
