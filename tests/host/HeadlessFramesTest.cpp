#include "host/script/HeadlessFrames.h"

#include <gtest/gtest.h>

namespace {

constexpr std::time_t kDay = 24 * 60 * 60;
constexpr std::time_t kThisDay = 20'000 * kDay;

TEST(HeadlessFrames, StartOnTheHeadlessDayAtTheTimeOfDayUnlessLessThanAnHourIsLeft) {
    const std::time_t headless = host::kHeadlessDayStart;
    const struct {
        std::time_t now;
        std::time_t start;
    } cases[] = {
        {kThisDay, headless + 1},
        {kThisDay + 12 * 3600, headless + 12 * 3600 + 1},
        {kThisDay + 23 * 3600 - 2, headless + 23 * 3600 - 1},
        {kThisDay + 23 * 3600 - 1, headless},
        {kThisDay + kDay - 1, headless},
        // Whatever the day, and the restart just after midnight comes later than a start in the last hour.
        {kThisDay + 300 * kDay + 600, headless + 601},
        {headless - 1, headless},
    };
    for (const auto& [now, start] : cases) EXPECT_EQ(host::FirstHeadlessSecond(now), start) << now - kThisDay;
}

} // namespace
