/*
 * Steps the tweener by hand and compares the order of everything it delivers with a journal.
 * Targets write their values and completions into one shared journal, which each call of the
 * fixture's helper empties after its passes. The tweens are reached through static calls and
 * picked out by target, so pausing, speeding up, skipping and removing act on whole targets.
 * Several tests change the tweens from inside a callback or a destructor, where the order within a
 * pass matters. The last test checks the easing equations by themselves.
 */
#include "display/tween/Tweener.h"

#include "display/tween/Tween.h"
#include "engine/base/Log.h"
#include "foundation/NumberBox.h"
#include "tests/display/Probes.h"

#include <functional>
#include <memory>

namespace {

using namespace velisto;

struct Target : virtual CallbackTarget {
    explicit Target(test::Journal& journal) : journal(journal) {}

    void OnValue(float value) { journal.Add(engine::Format("%g", value)); }
    void OnDone() { journal.Add("done"); }
    // Runs evenly from 0, so the value at frame n is to * n / frames: 100 over 4 frames gives 25,
    // 50, 75 and 100.
    void Start(float to, int frames) {
        Tweener::AddTween(kTweenEaseNone, 0, to, frames, Callback(this, &Target::OnDone), {this, &Target::OnValue});
    }

    test::Journal& journal;
};

class Tweens : public testing::Test {
protected:
    std::string Passes(int count) {
        for (int pass = 0; pass < count; ++pass) Tweener::UpdateTweens();
        return journal.Take();
    }

    test::Stage stage{{}, 64, 48};
    test::Journal journal;
    Target target{journal};
    Target other{journal};
};

TEST_F(Tweens, DeliverFramesOneToNAndCompleteOnThePassAfter) {
    target.Start(100, 4);
    EXPECT_EQ(Passes(4), "25, 50, 75, 100");
    EXPECT_EQ(Passes(1), "done");
    target.Start(100, 0);
    // With zero frames no value is delivered, and the completion still waits for the next pass.
    EXPECT_EQ(Passes(1), "done");
    EXPECT_FALSE(Tweener::IsTweenerActive());
}

TEST_F(Tweens, ArePausedSpedUpAndSkippedByTarget) {
    target.Start(12, 12);
    other.Start(-10, 10);
    Tweener::SpeedUpTweensInAScreen(&target, 5);
    Tweener::PauseTweensInAScreen(&other);
    // At speed 5 the target visits frames 5 and 10, then stops at 12 and not 15, and completes on
    // the pass after. The paused tween adds nothing.
    EXPECT_EQ(Passes(4), "5, 10, 12, done");
    Tweener::UnpauseTweensInAScreen(&other);
    // The pause cost the other tween nothing: it goes on with its first frame, -10 / 10.
    EXPECT_EQ(Passes(1), "-1");
    Tweener::SkipTweensInAScreen(&other);
    // A skip jumps to the last frame, and the completion follows one pass later as usual.
    EXPECT_EQ(Passes(2), "-10, done");
}

TEST_F(Tweens, ACallbackMayRemoveAndAddTweensWithoutAnotherBeingSkipped) {
    target.Start(10, 10);
    // The tween that runs this belongs to `target` as well, so it removes itself in the middle of
    // its own callback.
    const auto replaceMine = [this](NumberBox<double>* value) {
        Tweener::RemoveTweensInAScreen(&target);
        other.Start(value->getValue(), 1);
    };
    Tweener::AddTween(kTweenEaseNone, 0, 14, 2, nullptr, Callback(&target, replaceMine));
    other.Start(-10, 10);
    // The target's 1 comes first, then the replacing callback runs with 14 / 2 = 7. The other
    // tween still gets its -1 in this pass, and the one just added delivers its 7 at the end of
    // it.
    EXPECT_EQ(Passes(1), "1, -1, 7");
    EXPECT_EQ(Passes(1), "-2, done");
}

TEST_F(Tweens, AStartedAgainRecordForgetsThePauseSpeedAndSkipOfTheOneBefore) {
    target.Start(10, 10);
    Tweener::PauseTweensInAScreen(&target);
    Tweener::SpeedUpTweensInAScreen(&target, 3);
    Tweener::SkipTweensInAScreen(&target);
    Tweener::RemoveTweensInAScreen(&target);
    other.Start(100, 4);
    // A leftover pause would deliver nothing, a leftover speed of 3 would begin with 75, and a
    // leftover skip with 100.
    EXPECT_EQ(Passes(5), "25, 50, 75, 100, done");
}

TEST_F(Tweens, ACompletionMayStartTheNextTweenOfItsTarget) {
    int rounds = 0;
    const std::function<void()> again = [&] {
        journal.Add("round");
        if (++rounds < 3)
            Tweener::AddTween(kTweenEaseNone, 0, 2, 2, Callback(&target, again), {&target, &Target::OnValue});
    };
    again();
    // The first "round" comes from the direct call. Two tweens of three passes each, two values
    // and a completion, use up the six, and the third round starts nothing more.
    EXPECT_EQ(Passes(6), "round, 1, 2, round, 1, 2, round");
    EXPECT_FALSE(Tweener::IsTweenerActive());
}

/// Removes the tweens of one target and starts one for another when it dies.
struct Sweeper {
    Sweeper(Target& swept, Target& started) : swept(swept), started(started) {}
    ~Sweeper() {
        Tweener::RemoveTweensInAScreen(&swept);
        started.Start(3, 3);
    }

    Target& swept;
    Target& started;
};

TEST_F(Tweens, WhatAnEndedTweenLetsGoOfMayRemoveAndStartTweens) {
    Target third{journal};
    std::weak_ptr<Sweeper> watched;
    {
        const auto sweeper = std::make_shared<Sweeper>(other, third);
        watched = sweeper;
        // Once the block ends, the callback's capture is all that keeps the sweeper alive, so its
        // destructor runs when the ended tween lets go of the callback.
        Tweener::AddDelay(1, Callback(&target, [sweeper] {}));
    }
    other.Start(50, 5);
    // The second pass ends the delay, and the sweeper's destructor removes the other target's
    // tween before its 20 is delivered. The third target's new tween gives its 1 in the same pass.
    EXPECT_EQ(Passes(2), "10, 1");
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(Passes(3), "2, 3, done");
    EXPECT_FALSE(Tweener::IsTweenerActive());
}

TEST_F(Tweens, EndWithTheirTarget) {
    // The target dies at the end of this statement, leaving a tween of 500 frames that must vanish
    // without a call.
    std::make_unique<Target>(journal)->Start(1, 500);
    EXPECT_EQ(Passes(1), "");
    EXPECT_FALSE(Tweener::IsTweenerActive());
}

TEST_F(Tweens, OneBeyondTheCapPlaysOutAtOnceAndIsReported) {
    for (int count = 0; count < 200; ++count) other.Start(1, 10);
    target.Start(5, 10);
    target.Start(7, 0);
    // No pass has run: a tween over the cap delivers its first value, its last value and its
    // completion inside the call that adds it. With zero frames the first value is already the
    // goal, hence 7 twice.
    EXPECT_EQ(journal.Take(), "0, 5, done, 7, 7, done");
    EXPECT_EQ(Tweener::GetTweenCount(), 200);
    EXPECT_EQ(stage.reports.at(0), "Handled Error: Tween Count exceeds limit. Additional tween dropped");
}

TEST(Eases, FollowTheirEquations) {
    // From 0 to 1000, a quarter and three quarters of the way; rows are in the order of the type numbers.
    const std::tuple<std::string, double, double> rows[] = {
        {"EaseNone", 250.00, 750.00},        {"EaseInCubic", 15.62, 421.88},  {"EaseOutCubic", 578.12, 984.38},
        {"EaseInOutCubic", 62.50, 937.50},   {"EaseInQuad", 62.50, 562.50},   {"EaseOutQuad", 437.50, 937.50},
        {"EaseInOutQuad", 125.00, 875.00},   {"EaseInQuint", 0.98, 237.30},   {"EaseOutQuint", 762.70, 999.02},
        {"EaseInOutQuint", 15.62, 984.38},   {"EaseInBounce", 27.34, 527.34}, {"EaseOutBounce", 472.66, 972.66},
        {"EaseInOutBounce", 117.19, 882.81}, {"EaseInBack", -31.25, 281.25},  {"EaseOutBack", 718.75, 1031.25},
        {"EaseInOutBack", -99.68, 1099.68},  {"EaseInExpo", 4.52, 175.78},    {"EaseOutExpo", 824.05, 995.47},
        {"EaseInOutExpo", 15.12, 984.87},    {"EaseInSine", 76.12, 617.32},   {"EaseOutSine", 382.68, 923.88},
        {"EaseInOutSine", 146.45, 853.55},   {"EaseInCirc", 31.75, 338.56},   {"EaseOutCirc", 661.44, 968.25},
        {"EaseInOutCirc", 66.99, 933.01},    {"EaseInQuart", 3.91, 316.41},   {"EaseOutQuart", 683.59, 996.09},
        {"EaseInOutQuart", 31.25, 968.75},   {"EaseInElastic", -5.52, 88.39}, {"EaseOutElastic", 911.61, 1005.52},
        {"EaseInOutElastic", 11.97, 988.03},
    };
    int type = 0;
    for (const auto& [name, early, late] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Tweener::GetTweenType(type++), name);
        // Time runs to 40, so 10 and 30 are the quarter and three quarters. Starting from 50 shows
        // that the start is added in; it is taken off again to compare with the table. The 1000 is
        // the change, not the end value.
        const auto at = [ease = Tween::makeObjectOfClass(name)](double time) {
            return ease->CalculatePositionWith(time, 50, 1000, 40, 0) - 50;
        };
        EXPECT_NEAR(at(0), 0, 1e-9);
        // The table is rounded to two decimals, hence the tolerance.
        EXPECT_NEAR(at(10), early, 0.01);
        EXPECT_NEAR(at(30), late, 0.01);
        // EaseInExpo takes a thousandth of the change off its curve, so it ends at 999.
        EXPECT_NEAR(at(40), name == "EaseInExpo" ? 999 : 1000, 1e-9);
    }
    // The 31 rows are numbered 0 to 30, so these are the nearest numbers outside on either side.
    for (const int unknown : {-1, 31}) EXPECT_STREQ(Tweener::GetTweenType(unknown), "EaseNone");
    // An unknown name moves evenly: 8 * 1 / 4 = 2.
    EXPECT_EQ(Tween::makeObjectOfClass("Wobble")->CalculatePositionWith(1, 0, 8, 4, 0), 2);
}

} // namespace
