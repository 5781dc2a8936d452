/*
 * Drives the shared native UI bridge through the test host and checks three ends of it: the calls
 * that reach Java, the views the host then holds, and what comes back to a view's delegate. The
 * fixture sets up one view, "Bar", with one button and a recording delegate, and the tests build
 * on that. Because NativeUI() is reached from outside the fixture, the destructor unloads the
 * views by name. Taps are reported during the call that triggers them, while animation endings
 * need frames to run first.
 */
#include "lobby/hud/TWNativeUIBridge.h"

#include "foundation/TreeBuilders.h"
#include "host/views/NativeViews.h"
#include "lobby/hud/NativeUIAccess.h"
#include "tests/support/UiTest.h"

namespace {

using tarnwick::NativeUI;
using tarnwick::TWNativeUIBridge;
using testing::ElementsAre;

/// Remembers what the bridge hands on.
struct RecordingDelegate : tarnwick::TWNativeUIBridgeDelegate {
    void AnimationDelegate(std::string name) override { endings.push_back(std::move(name)); }
    void TriggerButtonClick(std::string itemId) override { taps.push_back(std::move(itemId)); }

    // Both lists grow in order of arrival, so the tests can check sequence as well as content.
    std::vector<std::string> endings;
    std::vector<std::string> taps;
};

// Channels are passed as text, as fractions from 0 to 1; the bridge turns them into integers up to
// 255 on the way to Java.
EngineDictionary* Colour(const char* r, const char* g, const char* b, const char* a) {
    return tree::MakeDictionary({{"r", r}, {"g", g}, {"b", b}, {"a", a}});
}

class TWNativeUIBridgeTest : public test::UiTest {
protected:
    TWNativeUIBridgeTest() {
        NativeUI().CreateView(100, 50, 400, 100, "Bar", "", &bar, -1);
        // The sound differs from button_tap.mp3, which is heard for a button without a recorded
        // sound, so the two can be counted apart.
        NativeUI().CreateButton(10, 10, 80, 80, "Play", "Bar", "SideMenu.mp3");
    }
    // The body runs before the member bar is destroyed, so "Bar" is unloaded while its delegate
    // still exists. "Other" is made by just one test; unloading an id that has no view is
    // accepted.
    ~TWNativeUIBridgeTest() override {
        NativeUI().UnloadView("Bar");
        NativeUI().UnloadView("Other");
    }

    host::NativeViews& Views() { return *Host().Find<host::NativeViews>(); }

    RecordingDelegate bar;
};

TEST_F(TWNativeUIBridgeTest, ATapPlaysTheButtonsSoundAndReachesTheViewsDelegate) {
    Tap("Play");
    // No button has this id, yet the click still reaches the delegate of "Bar" and plays the
    // fallback sound.
    NativeUI().TriggerButtonClick("Unknown", "Bar");
    EXPECT_THAT(bar.taps, ElementsAre("Play", "Unknown"));
    EXPECT_EQ(TimesPlayed("SideMenu.mp3"), 1);
    EXPECT_EQ(TimesPlayed("button_tap.mp3"), 1);

    // The sound outlives the view; the delegate does not.
    NativeUI().UnloadView("Bar");
    NativeUI().TriggerButtonClick("Play", "Bar");
    EXPECT_EQ(bar.taps.size(), 2U);
    EXPECT_EQ(TimesPlayed("SideMenu.mp3"), 2);
}

// The key is the item id followed directly by the view id: "ab" + "c" and "a" + "bc" both give
// "abc". The second button therefore overwrites the first one's sound, even though they sit in
// different views.
TEST_F(TWNativeUIBridgeTest, SoundsAreKeptByTheJoinedIdsAndTheLaterButtonWins) {
    NativeUI().CreateButton(0, 0, 1, 1, "ab", "c", "First.mp3");
    NativeUI().CreateButton(0, 0, 1, 1, "a", "bc", "Second.mp3");
    NativeUI().TriggerButtonClick("ab", "c");
    EXPECT_EQ(TimesPlayed("Second.mp3"), 1);
    EXPECT_EQ(TimesPlayed("First.mp3"), 0);
}

TEST_F(TWNativeUIBridgeTest, AViewMadeAgainWithoutADelegateKeepsTheOldOne) {
    RecordingDelegate other;
    // Null leaves the registered delegate in place, so the next tap still goes to bar. Only the
    // non-null pointer given later replaces it.
    NativeUI().CreateView(0, 0, 10, 10, "Bar", "", nullptr, 0);
    NativeUI().TriggerButtonClick("Play", "Bar");
    NativeUI().CreateView(0, 0, 10, 10, "Bar", "", &other, 0);
    NativeUI().TriggerButtonClick("Play", "Bar");
    EXPECT_THAT(bar.taps, ElementsAre("Play"));
    EXPECT_THAT(other.taps, ElementsAre("Play"));
}

TEST_F(TWNativeUIBridgeTest, ColoursAndScalesReachJavaAsTheSignaturesSay) {
    NativeUI().CreateLabel(1, 2, 3, 4, "Coins", "Bar", "Gold_40", 20.7F, 30.2F, Colour("1", "0.5", "0", "1"), 0, true,
                           1.0F, nullptr, nullptr);
    NativeUI().PlayScaleAnimation("Bar", "Play", "_down", 1, 0.1F, 1, 1, 0, 0.1F);
    NativeUI().SetMeterProgression("Meter", 0.25F, true, "Bar");

    const auto label = Java().CallsTo("NUIBCreateLabel").at(0);
    // Sizes are cut to whole numbers, not rounded: 20.7 becomes 20.
    EXPECT_EQ(label.Int(7), 20);
    EXPECT_EQ(label.Int(8), 30);
    // Each channel is multiplied by 255 and cut, so 0.5 gives 127.5 and then 127.
    EXPECT_THAT((std::vector{label.Int(10), label.Int(11), label.Int(12), label.Int(13)}),
                ElementsAre(255, 127, 0, 255));
    // A null colour arrives as four zeros.
    EXPECT_THAT((std::vector{label.Int(17), label.Int(18), label.Int(19), label.Int(20)}), ElementsAre(0, 0, 0, 0));
    const auto scale = Java().CallsTo("NUIBPlayScaleAnimation").at(0);
    // The single 0.1 marks the position, so two swapped scale arguments would fail here.
    EXPECT_THAT((std::vector{scale.Float(3), scale.Float(4), scale.Float(5), scale.Float(6)}),
                ElementsAre(1.0F, 0.1F, 1.0F, 1.0F));
    const auto meter = Java().CallsTo("NUIBSetMeterProgression").at(0);
    // The bridge takes the view id last, but Java receives it second, ahead of the progress value.
    EXPECT_EQ(meter.Text(1), "Bar");
    EXPECT_EQ(meter.Float(2), 0.25F);
    EXPECT_TRUE(Java().GetRefusedCalls().empty());
    EXPECT_EQ(NativeUI().GetNativeHUDHeight(), 0.0F);
}

TEST_F(TWNativeUIBridgeTest, EveryOperationReachesItsJavaMethod) {
    TWNativeUIBridge& bridge = NativeUI();
    EngineDictionary* white = Colour("1", "1", "1", "1");
    bridge.CreateLabel(0, 0, 10, 10, "Label", "Bar", "Body_20", 8, 10, white, 0, true, 1, nullptr, nullptr);
    bridge.CreateImage(0, 0, 10, 10, "Image", "Bar", true, false, 4);
    bridge.CreateMeter(0, 0, 10, 10, "Meter", "Bar");
    bridge.CreateProfilePic(0, 0, 10, 10, "Picture", "Bar", "", true);
    bridge.SetProfilePic("Picture", "Bar", "https://pictures/1", false);
    bridge.SetViewVisiblity("Bar", true);
    bridge.SetViewItemVisiblity("Image", "Bar", false);
    bridge.ChangeButtonState("Play", "Bar", false);
    bridge.ChangeAllButtonState("Bar", true);
    bridge.UpdateNativeHudLabel("Label", "Bar", "12", 1);
    bridge.SetMeterProgression("Meter", 0.5F, false, "Bar");
    bridge.PlayAnimation("Image", "Bar");
    bridge.PlayScaleAnimation("Bar", "Image", "_down", 1, 1, 1, 0.1F, 0, 0.1F);
    bridge.PlayTranslateAnimation("Bar", "", "Slide", 0, 0, 10, 0, 0, 0.1F);
    bridge.BringNativeViewToFront("Bar");
    bridge.SetFontColor("Label", "Bar", white);
    bridge.SetFontShadowColor("Label", "Bar", white, 2);
    bridge.SetFontInnerShadowColor("Label", "Bar", nullptr, 2);
    bridge.SetViewColor("Image", "Bar", 1, 0.5F, 0, 1, 3);
    bridge.ShowWebGameHUD();
    bridge.HideWebGameHUD();
    bridge.ShowWebGameHUD();
    // An unknown id is enough to produce the Java call, and it keeps "Bar" alive for the checks at
    // the end.
    bridge.UnloadView("Unknown");
    EXPECT_TRUE(Java().GetRefusedCalls().empty());
    // Names must match Java's spelling exactly: "Visiblity" for the view, but "Visibility" for the
    // view item. The calls for CreateView and CreateButton come from the fixture's constructor.
    for (const char* method : {"NUIBCreateView",
                               "NUIBCreateButton",
                               "NUIBCreateLabel",
                               "NUIBCreateImage",
                               "NUIBCreateMeter",
                               "NUIBCreateProfilePic",
                               "NUIBSetProfilePic",
                               "NUIBSetViewVisiblity",
                               "NUIBSetViewItemVisibility",
                               "NUIBChangeButtonState",
                               "NUIBChangeAllButtonState",
                               "NUIBUpdateNativeHudLabel",
                               "NUIBSetMeterProgression",
                               "NUIBPlayAnimation",
                               "NUIBPlayScaleAnimation",
                               "NUIBPlayTranslateAnimation",
                               "NUIBBringNativeViewToFront",
                               "NUIBUnloadView",
                               "NUIBSetFontColor",
                               "NUIBSetFontShadowColor",
                               "NUIBSetFontInnerShadowColor",
                               "NUIBSetViewColor",
                               "NUIBShowWebGameHUD",
                               "NUIBHideWebGameHUD"})
        EXPECT_FALSE(Java().CallsTo(method).empty()) << method;
    const auto tint = Java().CallsTo("NUIBSetViewColor").at(0);
    EXPECT_THAT((std::vector{tint.Int(2), tint.Int(3), tint.Int(4), tint.Int(5)}), ElementsAre(255, 127, 0, 255));
    EXPECT_EQ(Views().FindElement("Label", "Bar")->text, "12");
    EXPECT_TRUE(Views().IsShown("Bar"));
}

// The reported name depends on the kind of animation: a translation gives its own name, a scale
// gives item id plus suffix ("Play" + "_down"), and a plain animation gives the item id, even if
// no such element was created.
TEST_F(TWNativeUIBridgeTest, EveryAnimationEndsOnALaterFrameUnderItsCompletionName) {
    NativeUI().PlayTranslateAnimation("Bar", "", "Slide", 0, 0, 50, 0, 0, 0.0F);
    NativeUI().PlayScaleAnimation("Bar", "Play", "_down", 1, 1, 1, 0.1F, 0, 0.1F);
    NativeUI().PlayAnimation("level_up_anim", "Bar");
    // No delegate belongs to this view, so three endings are expected from four animations.
    NativeUI().PlayAnimation("whatever", "Nowhere");
    // Nothing may be reported from inside the Play calls, not even for the translation that ends
    // within one frame.
    EXPECT_TRUE(bar.endings.empty());
    Frames(1);
    EXPECT_THAT(bar.endings, ElementsAre("Slide"));
    ASSERT_TRUE(RunUntil([this] { return bar.endings.size() == 3; }));
    EXPECT_THAT(bar.endings, ElementsAre("Slide", "Play_down", "level_up_anim"));
}

TEST_F(TWNativeUIBridgeTest, NestedViewsKeepTheirOrderVisibilityAndButtons) {
    RecordingDelegate other;
    NativeUI().CreateView(20, 20, 100, 60, "Inner", "Bar", nullptr, -1);
    NativeUI().CreateButton(0, 0, 100, 60, "hud_buy_button", "Inner", "button_tap.mp3");
    NativeUI().CreateView(0, 0, 300, 300, "Other", "", &other, 0);
    EXPECT_THAT(Views().GetViewOrder(), ElementsAre("Bar", "Inner", "Other"));
    NativeUI().BringNativeViewToFront("Bar");
    // Only "Bar" moves to the end; its child "Inner" keeps its place in the list.
    EXPECT_THAT(Views().GetViewOrder(), ElementsAre("Inner", "Other", "Bar"));

    NativeUI().SetViewVisiblity("Bar", false);
    EXPECT_FALSE(Views().IsShown("Inner"));
    NativeUI().SetViewVisiblity("Bar", true);
    NativeUI().ChangeAllButtonState("Inner", false);
    // "Inner" starts at 100 + 20, 50 + 20 and spans 100 by 60, so its button covers x 120 to 220
    // and y 70 to 130. The point also lies in "Other", which has no button and so does not claim
    // the touch, and to the right of "Play", which ends at x 190 and is still enabled.
    EXPECT_FALSE(Views().WantsTouchAt({200, 120}));
    NativeUI().ChangeButtonState("hud_buy_button", "Inner", true);
    EXPECT_TRUE(Views().WantsTouchAt({200, 120}));
    Shot("native_views");

    // Unloading a parent takes its nested views with it.
    NativeUI().UnloadView("Bar");
    EXPECT_THAT(Views().GetViewOrder(), ElementsAre("Other"));
}

} // namespace
