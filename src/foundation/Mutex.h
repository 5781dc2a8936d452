#pragma once

#include <mutex>

namespace system_util {

/// A plain, non-recursive mutex. Prefer `std::scoped_lock` to calling `Lock` and `Unlock` in pairs.
class Mutex : public std::mutex {
public:
    bool Lock() {
        lock();
        return true;
    }

    bool Unlock() {
        unlock();
        return true;
    }
};

} // namespace system_util
