/*
 * Tests two counters that move a shown number towards a target, one as a whole and one digit by
 * digit. Each table row gives a start, a target, a frame count and every value shown until the
 * counter reports that it has finished.
 */
#include "ui/widgets/TWIncrementer.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

using Values = std::vector<long long>;

// A true status means finished. The limit of 100 values ends the loop if a counter never gets
// there.
Values CountToTheEnd(TWIncrementer& counter) {
    Values shown{counter.Value()};
    while (!counter.TweeningStatus() && shown.size() < 100) {
        counter.Update();
        shown.push_back(counter.Value());
    }
    return shown;
}

struct Count {
    long long start;
    long long target;
    float frames;
    Values shown;
};

template <class Counter>
void ExpectCounts(std::initializer_list<Count> counts) {
    for (const Count& count : counts) {
        Counter counter;
        counter.CurrentValue(count.start);
        counter.UpdateTo(count.target, count.frames);
        EXPECT_EQ(CountToTheEnd(counter), count.shown) << count.start << " to " << count.target;
    }
}

TEST(TWIncrementer, NumbersClimbInEqualStepsAndNeverRunDown) {
    // Fractions are cut off: 0 to 2 in four frames passes 0.5 and 1.5, shown as 0 and 1. A lower
    // target is taken at once.
    ExpectCounts<TWNumberIncrementer>({
        {0, 100, 4, {0, 25, 50, 75, 100}},
        {0, 2, 4, {0, 0, 1, 1, 2}},
        {7, 7, 60, {7, 7}},
        {100, 50, 60, {50}},
        {0, 9, 0, {0, 9}},
    });
}

TEST(TWIncrementer, DigitsRollUnitsFirstAndIgnoreALowerTarget) {
    // From 120 to 450 the units need one update, then the tens go from 2 to 5 and the hundreds
    // from 1 to 4, three updates each.
    ExpectCounts<TWDigitIncrementer>({
        {120, 450, 3, {120, 120, 130, 140, 150, 250, 350, 450}},
        {999, 1001, 2, {999, 995, 991, 951, 901, 1001}},
        {5, 1234, 2, {5, 620, 1234}},
        {0, 1234, 4, {0, 309, 617, 926, 1234}},
        {100, 50, 60, {100}},
        {0, 1234, 0, {0, 1234}},
    });
}

TEST(TWIncrementer, ANewTargetJumpsToTheOldOneButTheSameTargetCountsOn) {
    TWNumberIncrementer counter;
    counter.UpdateTo(1000, 5);
    counter.Update();
    // Repeating the target leaves the shown 200 alone; the new target below first jumps to 1000.
    counter.UpdateTo(1000, 2);
    EXPECT_EQ(counter.Value(), 200);
    counter.UpdateTo(2000, 2);
    EXPECT_EQ(CountToTheEnd(counter), (Values{1000, 1500, 2000}));
}

TEST(TWIncrementer, ADigitRollEndsWhenItIsShortenedOnTheWay) {
    TWDigitIncrementer counter;
    counter.UpdateTo(1234, 4);
    counter.Update();
    // One of four updates is done, so a length of one makes the next update the last.
    counter.UpdateFrameFactor(1);
    EXPECT_EQ(CountToTheEnd(counter), (Values{309, 1234}));
}

} // namespace
} // namespace tarnwick
