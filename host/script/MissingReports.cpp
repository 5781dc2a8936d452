/*
 * Hooks the log sink to keep a copy of matching lines under a mutex, then hands every line to the
 * earlier sink, which the destructor puts back.
 */
#include "host/script/MissingReports.h"

#include "engine/base/Log.h"

#include <mutex>

namespace host {
namespace {

// The trailing space counts: "Missing font" matches, "Missing: font" does not.
bool IsMissingReport(const std::string& line) { return line.starts_with("Missing ") || line.starts_with("Damaged "); }

} // namespace

struct MissingReports::Record {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    engine::LogSink previousSink;
};

MissingReports::MissingReports() : record(std::make_shared<Record>()) {
    // Taken out first, so that the sink never reads it while it is being set.
    record->previousSink = engine::SetLogSink(nullptr);
    engine::SetLogSink([record = record](const std::string& line) {
        if (IsMissingReport(line)) {
            const std::lock_guard lock(record->mutex);
            record->lines.push_back(line);
        }
        // The lock is released by now, so the earlier sink may itself call GetLines without
        // deadlock.
        if (record->previousSink) record->previousSink(line);
    });
}

// Nested collectors must end in reverse order of creation, or an outer one's sink comes back after
// it has gone.
MissingReports::~MissingReports() { engine::SetLogSink(record->previousSink); }

std::vector<std::string> MissingReports::GetLines() const {
    const std::lock_guard lock(record->mutex);
    return record->lines;
}

} // namespace host
