#pragma once

#include "foundation/VLSNotificationCenter.h"

#include <string>

namespace test {

/// Counts the deliveries of one notification while it lives.
struct NotificationCounter : virtual CallbackTarget {
    explicit NotificationCounter(const std::string& name) {
        velisto::Observe(name, this, [this] { ++count; });
    }

    int count = 0;
};

} // namespace test
