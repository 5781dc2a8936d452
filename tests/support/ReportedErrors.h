#pragma once

#include "foundation/Hooks.h"

#include <mutex>
#include <vector>

namespace test {

/// Collects the reports of `velisto::ReportError`, in place of the error tracker, for as long as it lives.
class ReportedErrors {
public:
    struct Report {
        std::string title;
        std::string message;
        std::string owner;
    };

    ReportedErrors() : previous(velisto::GetHooks()) {
        velisto::GetHooks().reportErrorFromMainThread = nullptr;
        velisto::GetHooks().reportError = [this](const auto& title, const auto& message, const auto& owner) {
            const std::scoped_lock lock(mutex);
            reports.push_back({title, message, owner});
        };
    }

    ~ReportedErrors() { velisto::GetHooks() = previous; }

    /// Those since the last call.
    std::vector<Report> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(reports, {});
    }

private:
    velisto::Hooks previous;
    std::mutex mutex;
    std::vector<Report> reports;
};

} // namespace test
