/*
 * Tests a loading background that picks one layout from a list of names, plays an opening
 * animation once and then repeats a loop. Sounds placed in the animation files make progress
 * countable, so the tests run frames and compare how often each sound has played. The cases cover
 * a file without a loop, a layout without a file, an empty list and the random choice.
 */
#include "ui/widgets/LoadingBGView.h"

#include "tests/support/UiTest.h"

#include <set>

namespace tarnwick {
namespace {

/// Each of the layouts "KitBgA", "KitBgB" and "KitBgC" holds one object named "Bg" and its letter. The animation file
/// of A plays a sound in "S1" and another in "S2"; that of B has an empty "S2"; C has none.
class LoadingBGViewTest : public test::UiTest {
protected:
    LoadingBGView* Show(std::vector<std::string> names) {
        return host->AddTouchableWidget(MakeLoadingBGView(std::move(names)));
    }

    // Joins the name of each background found, so two layouts built at once would show up as a
    // longer string and none as an empty one.
    static std::string Shown(const LoadingBGView& view) {
        std::string shown;
        for (const char* name : {"BgA", "BgB", "BgC"})
            if (view.GetLayoutObjectByName(name)) shown += name;
        return shown;
    }

    velisto::TWWidgetHolder* host = stage->AddTouchableWidget(velisto::MakeOwned<velisto::TWWidgetHolder>("Host"));
};

TEST_F(LoadingBGViewTest, PlaysTheOpeningOnceAndThenLoopsForAsLongAsItLives) {
    LoadingBGView* view = Show({"KitBgA"});
    EXPECT_EQ(Shown(*view), "BgA");
    EXPECT_FALSE(view->GetLayoutObjectByName("CaptionA"));
    Frames(30);
    EXPECT_EQ(TimesPlayed("KitBgOpening.mp3"), 1);
    // The exact number of loops is left open; the next 30 frames just have to add at least three.
    const int loops = TimesPlayed("KitBgLoop.mp3");
    EXPECT_GE(loops, 3);
    Frames(30);
    EXPECT_GE(TimesPlayed("KitBgLoop.mp3"), loops + 3);

    host->RemoveWidget(view);
    const int atRemoval = TimesPlayed("KitBgLoop.mp3");
    Frames(30);
    EXPECT_EQ(TimesPlayed("KitBgLoop.mp3"), atRemoval);
    EXPECT_EQ(TimesPlayed("KitBgOpening.mp3"), 1);
}

TEST_F(LoadingBGViewTest, StaysStillWhenItsFileHasNoLoopOrThereIsNoFile) {
    LoadingBGView* withoutLoop = Show({"KitBgB"});
    Frames(30);
    EXPECT_EQ(TimesPlayed("KitBgOpening.mp3"), 1);
    EXPECT_EQ(Shown(*withoutLoop), "BgB");

    LoadingBGView* withoutFile = Show({"KitBgC"});
    Frames(30);
    // The one opening belongs to the earlier view; this one has added none.
    EXPECT_EQ(TimesPlayed("KitBgOpening.mp3"), 1);
    EXPECT_EQ(Shown(*withoutFile), "BgC");
    EXPECT_EQ(TimesPlayed("KitBgLoop.mp3"), 0);

    LoadingBGView* empty = Show({});
    Frames(2);
    EXPECT_EQ(Shown(*empty), "");
}

TEST_F(LoadingBGViewTest, PicksOneOfItsLayoutsAtRandomEachTimeItIsBuilt) {
    std::set<std::string> picked;
    // If the choice is even, the chance that 60 builds miss one of the three layouts is below one
    // in ten billion.
    for (int build = 0; build < 60; ++build) {
        const velisto::Owned<LoadingBGView> view = MakeLoadingBGView({"KitBgA", "KitBgB", "KitBgC"});
        picked.insert(Shown(*view));
    }
    EXPECT_EQ(picked, (std::set<std::string>{"BgA", "BgB", "BgC"}));

    for (int build = 0; build < 5; ++build) EXPECT_EQ(Shown(*MakeLoadingBGView({"KitBgC"})), "BgC");
}

} // namespace
} // namespace tarnwick
