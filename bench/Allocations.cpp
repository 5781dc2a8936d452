#include "bench/Allocations.h"

#include <cstdlib>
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
void* operator new(std::size_t size) {
    if (counters > 0) ++allocations;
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
