/*
 * Replaces the global `operator new` and `operator delete`, unless a sanitizer is on, and counts a
 * thread's allocations while a `CountedAllocations` lives on it. The constructor raises
 * `counters`, which switches counting on, and remembers the running total; `Count` is the growth
 * since then. Both figures are thread-local, so an object must be made, read and destroyed on one
 * thread.
 */
#include "bench/Allocations.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SUNNYCOVE_SANITIZED 1
#endif
#endif

namespace {
thread_local int counters = 0;
thread_local long allocations = 0;
} // namespace

#ifndef SUNNYCOVE_SANITIZED
namespace {
/// With SUNNYCOVE_TRACE_ALLOCATIONS set, each counted allocation writes where it was made to standard error.
void Trace() {
    static const bool traced = std::getenv("SUNNYCOVE_TRACE_ALLOCATIONS") != nullptr;
    if (!traced) return;
    // Writing the trace must not count, nor trace itself.
    --counters;
    void* frames[24];
    const int depth = backtrace(frames, std::size(frames));
    constexpr char kHeading[] = "allocation:\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kHeading, sizeof kHeading - 1);
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    ++counters;
}
} // namespace

void* operator new(std::size_t size) {
    if (counters > 0) {
        ++allocations;
        Trace();
    }
    // malloc may answer a request for 0 bytes with null, which would look like a failure here.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace bench {

// The total is not set back, so counters can nest: one made at 40 and read at 47 gives 7.
CountedAllocations::CountedAllocations() : start(allocations) { ++counters; }

CountedAllocations::~CountedAllocations() { --counters; }

long CountedAllocations::Count() const { return allocations - start; }

bool CountedAllocations::AreCounted() {
#ifdef SUNNYCOVE_SANITIZED
    return false;
#else
    return true;
#endif
}

} // namespace bench
