/*
 * Plays scripted animations on a small two-object layout and counts the frames until the end
 * callback reports a name. The fixture loads one script, and the tests then play, pause, skip,
 * speed up or reload it through the sequencer. The callback fills a list that the frame counter
 * watches, so a test that plays twice has to empty that list in between. Frame counts are exact: a
 * group takes its longest length plus one frame, and the end takes one more. The last test drives
 * the older sequencer, which reads its own configuration file.
 */
#include "ui/animation/TWAnimationSequenceV2.h"

#include "display/tween/Tweener.h"
#include "engine/base/EngineString.h"
#include "tests/support/UiTest.h"
#include "ui/animation/TWAnimationSequencer.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using velisto::Tweener;

// "action" holds named moves, "init" names the moves applied to an object beforehand, and the
// other lists are animations made of groups played in turn. A group maps an object to moves with
// their lengths in frames. A key ending in "CompleteAction" names what follows, so "loop" follows
// itself. Some entries are malformed on purpose, such as 7 for Coin, and "5" is text to show that
// such numbers are read. The lengths feed the frame counts expected below.
constexpr const char* kAnimations = R"({
  "action": {"lift": {"y": "5", "s": 0.5, "hs": 0.2, "v": -1}, "slide": {"x": 40, "a": -0.5, "t": 14, "v": 1},
             "turn": {"rt": 90, "v": -1}, "glide": {"x": 40}, "spin": {"an": -1, "aniSpeed": 0.25, "v": -1}, "blank": {}},
  "init": {"Star": ["lift", "undefined"], "Nobody": ["lift"], "Coin": 7},
  "first": [{"Star": {"slide": 10, "turn": 3}, "SoundEffect": "PopTweenIn.mp3"}, {"Nobody": {"slide": 99}}],
  "firstCompleteAction": "second",
  "second": [{"Star": {"turn": 5}, "Coin": {"blank": 0}}],
  "broken": [7, {"Star": {"undefined": 50}, "Coin": []}, {"Coin": {"spin": 2}}],
  "loop": [{"Star": {"slide": 2}}],
  "pair": [{"Star": {"glide": 4}, "Coin": {"glide": 8}}],
  "loopCompleteAction": "loop"
})";

// The layout is loaded in the constructor because the fixture looks up Star and Coin as soon as
// this object exists.
struct Stage : velisto::TWWidgetView, velisto::AnimationCompletionDelegate {
    Stage() : TWWidgetView("Stage") { InitWithLayout("KitStage_layout_widget"); }
};

// The members at the end are initialised in declaration order before the constructor body runs:
// the view first, then its two objects, then the sequencer built on the view. Reordering them
// would use the view too early.
class AnimationTest : public test::UiTest {
protected:
    AnimationTest() {
        EXPECT_TRUE(sequencer->LoadAnimationsFromText(kAnimations));
        sequencer->SetAnimationEndCallback(
            ForTheTest([this](EngineString* name) { ended.push_back(name->GetText()); }));
    }

    // Returns 0 if an end was already recorded, and 200 if none comes, so a looping script cannot
    // hang the test.
    int FramesUntilEnd() {
        int frames = 0;
        for (; ended.empty() && frames < 200; ++frames) Frames(1);
        return frames;
    }

    /// The initial state applies once for each of the two chained animations.
    void ExpectEndOfChain() {
        EXPECT_THAT(ended, ElementsAre("second"));
        // Star starts at (100, 100). The slide adds 40 to x once, while the lift's 5 is added to y
        // twice, giving 110; its scale of 0.5 is likewise added twice, from 1 to 2.
        EXPECT_NEAR(star->GetCenterX(), 140, 1e-3);
        EXPECT_NEAR(star->GetCenterY(), 110, 1e-3);
        EXPECT_FLOAT_EQ(star->GetXScale(), 2);
        EXPECT_FLOAT_EQ(star->GetColor().a, 0.5f);
        EXPECT_FLOAT_EQ(star->GetRotation(), 90);
        EXPECT_FALSE(coin->IsVisible());
    }

    Stage* view = stage->AddChild<Stage>();
    velisto::VLSBasicObject* star = view->GetLayoutObjectByName("Star");
    velisto::VLSBasicObject* coin = view->GetLayoutObjectByName("Coin");
    Ref<TWAnimationSequenceV2> sequencer = MakeRef<TWAnimationSequenceV2>(view);
    std::vector<std::string> ended;
};

TEST_F(AnimationTest, PlaysGroupsInTurnAndFollowsTheCompleteAction) {
    sequencer->PlayAnimationAndInit("first");
    // The slide of 10 gives 11 frames. Nobody is not in the layout, so its length of 99 is ignored
    // and its group takes 1. The chained turn of 5 gives 6, and the end 1.
    EXPECT_EQ(FramesUntilEnd(), 11 + 1 + 6 + 1);
    ExpectEndOfChain();
    EXPECT_EQ(TimesPlayed("PopTweenIn.mp3"), 1);
}

TEST_F(AnimationTest, SkippedItReachesTheSameEndSilently) {
    sequencer->Skip();
    sequencer->PlayAnimationAndInit("first", 30);
    // Neither the delay of 30 nor the lengths 10 and 5 show in this count, yet the end state must
    // match the unskipped play.
    EXPECT_EQ(FramesUntilEnd(), 5);
    ExpectEndOfChain();
    EXPECT_EQ(TimesPlayed("PopTweenIn.mp3"), 0);
}

TEST_F(AnimationTest, APauseHoldsTheDelayAndASpeedUpShortensEveryGroup) {
    sequencer->PlayAnimationAndInit("first", 3);
    sequencer->Pause();
    Frames(20);
    // The lift would have moved y to 105, so the initial state is also held back until the delay
    // is over.
    EXPECT_FLOAT_EQ(star->GetCenterY(), 100);
    sequencer->Resume();
    sequencer->SpeedUp(3);
    // At triple speed the lengths are divided and cut to whole frames: 10 becomes 3 and takes 4
    // frames, 5 becomes 1 and takes 2. The delay, the group without a known object and the end
    // take 1 each.
    EXPECT_EQ(FramesUntilEnd(), 1 + 4 + 1 + 2 + 1);
    ExpectEndOfChain();
}

TEST_F(AnimationTest, SkipsMalformedEntriesAndEndsAnAbsentAnimationAtOnce) {
    sequencer->PlayAnimationWithoutInit("broken");
    // The bare 7 and the group with an undefined move and an empty list take 1 frame each, then
    // the spin of 2 takes 3 and the end 1.
    EXPECT_EQ(FramesUntilEnd(), 1 + 1 + 3 + 1);
    EXPECT_TRUE(coin->GetAnimReverse());
    sequencer->PlayAnimationAndInit("action");
    // "action" is an object and not a list of groups, so its end is reported inside the play call,
    // with no frame run and no lift applied.
    EXPECT_THAT(ended, ElementsAre("broken", "action"));
    EXPECT_FLOAT_EQ(star->GetCenterY(), 100);
}

TEST_F(AnimationTest, AReloadStopsThePlayAndOverlappingPlaysEndOnce) {
    sequencer->PlayAnimationAndInit("first");
    EXPECT_FALSE(sequencer->PreLoadAnimations("Missing.json"));
    sequencer->PlayAnimationAndInit("first");
    // The failed load stopped the first play and left nothing to start, so no tween remains from
    // either call.
    EXPECT_EQ(Tweener::GetTweenCount(), 0);

    sequencer->LoadAnimationsFromText(kAnimations);
    sequencer->PlayAnimationAndInit("second");
    sequencer->PlayAnimationAndInit("second");
    Frames(20);
    // The second play replaces the first, and the plays cut off by the failed load are not
    // reported either.
    EXPECT_THAT(ended, ElementsAre("second"));
}

TEST_F(AnimationTest, ObjectsSharingAnActionPlayItForTheirOwnLengthsEveryTime) {
    const float starX = star->GetCenterX();
    const float coinX = coin->GetCenterX();
    for (int play = 0; play < 3; ++play) {
        SCOPED_TRACE(play);
        // Without this, FramesUntilEnd would return 0 from the second round on.
        ended.clear();
        sequencer->PlayAnimationWithoutInit("pair");
        Frames(2);
        // After 2 frames Star is at 2/4 of its 40 and Coin at 2/8, so 20 and 10. Each play starts
        // where the last one ended, hence the 40 per earlier round.
        EXPECT_NEAR(star->GetCenterX(), starX + 40 * play + 20, 1e-3);
        EXPECT_NEAR(coin->GetCenterX(), coinX + 40 * play + 10, 1e-3);
        EXPECT_EQ(FramesUntilEnd(), 8 + 1 + 1 - 2);
        EXPECT_NEAR(star->GetCenterX(), starX + 40 * (play + 1), 1e-3);
        EXPECT_NEAR(coin->GetCenterX(), coinX + 40 * (play + 1), 1e-3);
    }
}

TEST_F(AnimationTest, AReloadReadsTheActionsAfresh) {
    sequencer->PlayAnimationWithoutInit("loop");
    Frames(1);
    sequencer->LoadAnimationsFromText(R"({"action": {"slide": {"x": -20}}, "back": [{"Star": {"slide": 2}}]})");
    // Taken after the reload: if the old loop were still running, or the old slide of 40 were
    // remembered, the final distance would not be -20.
    const float x = star->GetCenterX();
    sequencer->PlayAnimationWithoutInit("back");
    Frames(10);
    EXPECT_THAT(ended, ElementsAre("back"));
    EXPECT_NEAR(star->GetCenterX(), x - 20, 1e-3);
}

TEST_F(AnimationTest, TheEndCallbackMayDropTheSequencer) {
    // The test gives up its reference from within the sequencer's own call, so the sequencer must
    // not rely on still existing once the callback returns.
    sequencer->SetAnimationEndCallback(ForTheTest([this] { sequencer = nullptr; }));
    sequencer->PlayAnimationAndInit("first");
    Frames(25);
    EXPECT_FALSE(sequencer);
}

// The filling delays last 1000 frames, far longer than the test, so no slot frees up while the
// loop plays.
TEST_F(AnimationTest, WithTheTweenPoolFullALoopAdvancesOneGroupPerUpdate) {
    while (!Tweener::IsFull()) Tweener::AddDelay(1000, Callback(stage.Get(), [] {}));
    sequencer->PlayAnimationAndInit("loop");
    Frames(3);
    // Without a tween the slide takes effect at once: one by the play call and one for each of the
    // 3 updates. Going straight on to the next group in the same call would never return for a
    // loop.
    EXPECT_NEAR(star->GetCenterX(), 100 + 4 * 40, 1e-3);
    EXPECT_THAT(ended, IsEmpty());
}

TEST_F(AnimationTest, TheOlderSequencerGivesEachSpriteItsTurn) {
    int completions = 0;
    velisto::TWAnimationSequencer older(view);
    older.LoadAnimConfigFile("KitSequences.json");
    older.RegisterSequence("all", Count(completions));
    older.RegisterSequence("none", Count(completions));
    // Registering a name is not enough to make it ready. Both names share the counter, so the
    // final count of 1 also shows that "none" did not complete.
    EXPECT_FALSE(older.IsSequenceReady("none"));

    older.PlayAnim("all");
    Frames(1);
    EXPECT_FLOAT_EQ(star->GetCenterX(), 70);
    EXPECT_EQ(TimesPlayed("coin.mp3"), 0);
    Frames(30);
    EXPECT_EQ((EnginePoint{star->GetCenterX(), star->GetCenterY()}), (EnginePoint{100, 130}));
    EXPECT_FALSE(coin->IsVisible());
    EXPECT_EQ(TimesPlayed("coin.mp3"), 1);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace tarnwick
