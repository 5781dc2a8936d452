/*
 * Checks who owns the callable inside a SmallFunction, by counting the holders of a captured
 * shared pointer and the calls that reach a captured counter.
 */
#include "engine/base/SmallFunction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(SmallFunction, SharesALargeCallableBetweenItsCopiesAndFreesItWithTheLast) {
    const auto state = std::make_shared<int>(7);
    auto original = std::make_unique<SmallFunction<int(int)>>([state](int add) { return *state + add; });
    {
        const SmallFunction<int(int)> copies[] = {*original, *original};
        // One for `state` and one for the callable's capture: three SmallFunctions hold it, yet
        // there is a single callable.
        EXPECT_EQ(state.use_count(), 2);
        EXPECT_EQ(copies[1](1), 8);
    }
    original.reset();
    EXPECT_EQ(state.use_count(), 1);
}

TEST(SmallFunction, IsEmptyOnceMovedFrom) {
    const std::string text(100, 'x');
    int seen = 0;
    SmallFunction<void()> small = [&seen] { ++seen; };
    SmallFunction<void()> large = [&seen, text] { seen += static_cast<int>(text.size()); };
    for (SmallFunction<void()>* function : {&small, &large}) {
        SmallFunction<void()> taken = std::move(*function);
        // NOLINTNEXTLINE(bugprone-use-after-move): what a move leaves behind is the point.
        EXPECT_FALSE(*function);
        SmallFunction<void()> assigned;
        assigned = std::move(taken);
        // NOLINTNEXTLINE(bugprone-use-after-move): as above.
        EXPECT_FALSE(taken);
        assigned();
    }
    // The small callable adds 1 and the large one the 100 characters of its text, each after two
    // moves.
    EXPECT_EQ(seen, 101);
}

} // namespace
