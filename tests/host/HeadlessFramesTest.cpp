#include "host/script/HeadlessFrames.h"

#include <gtest/gtest.h>

namespace {

constexpr std::time_t kDay = 24 * 60 * 60;
constexpr std::time_t kThisDay = 20'000 * kDay;

TEST(HeadlessFrames, StartOnADayThatHasAnHourLeft) {
    const struct {
        std::time_t now;
        std::time_t start;
    } cases[] = {
        {kThisDay, kThisDay + 1},
        {kThisDay + 12 * 3600, kThisDay + 12 * 3600 + 1},
        {kThisDay + 23 * 3600 - 2, kThisDay + 23 * 3600 - 1},
        {kThisDay + 23 * 3600 - 1, kThisDay + kDay},
        {kThisDay + kDay - 1, kThisDay + kDay},
    };
    for (const auto& [now, start] : cases) EXPECT_EQ(host::FirstHeadlessSecond(now), start) << now - kThisDay;
}

} // namespace
