#pragma once

#include <string>

namespace velisto {

/// Files a report with the error tracker under the configured owner. Any thread.
void ReportError(const std::string& title, const std::string& message);
/// The same under another owner of the settings.
void ReportError(const std::string& title, const std::string& message, const std::string& owner);
/// The same from the main thread: the report joins the tracker's queue at once.
void ReportErrorFromMainThread(const std::string& title, const std::string& message);

} // namespace velisto
