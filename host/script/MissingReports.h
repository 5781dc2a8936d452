#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host {

/// Collects, while it lives, the core's reports of a layout, picture, sheet or font that is missing or damaged: the
/// log lines that begin "Missing " or "Damaged ". Other lines pass on to the sink that was in place.
class MissingReports {
public:
    MissingReports();
    ~MissingReports();
    MissingReports(const MissingReports&) = delete;
    MissingReports& operator=(const MissingReports&) = delete;

    std::vector<std::string> GetLines() const;

private:
    struct Record;
    // Shared with the sink, which a worker may still call while this goes.
    std::shared_ptr<Record> record;
};

} // namespace host
