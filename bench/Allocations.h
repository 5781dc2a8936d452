#pragma once

namespace bench {

/// Counts the calls of `operator new` made on this thread while it lives; the GL driver's own allocations and those of
/// other threads are not counted. Under the sanitizers, which replace `operator new` themselves, nothing is counted.
class CountedAllocations {
public:
    CountedAllocations();
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;
    ~CountedAllocations();

    long Count() const;
    static bool AreCounted();

private:
    long start = 0;
};

} // namespace bench
