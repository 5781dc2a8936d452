#pragma once

#include <cstddef>

class EngineObject;

namespace engine {

/// Each thread keeps the references that were autoreleased on it. The main loop's are let go after every frame, any
/// other thread's when it ends; an instance lets go, when it leaves scope, of those added since it was made.
class AutoreleasePool {
public:
    AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;
    ~AutoreleasePool();

    static void Add(const EngineObject* object);
    /// Releases everything that the calling thread holds.
    static void Drain();

private:
    std::size_t mark;
};

} // namespace engine
