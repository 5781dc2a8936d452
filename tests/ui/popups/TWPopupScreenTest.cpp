/*
 * Drives popups, their buttons, meters and labels through the screen stack one frame at a time.
 * TWPopupManager shows an ordinary popup once those before it have gone, and an overlay at once;
 * the fixture is its delegate and counts openings and closings. KitPopup supplies the widgets, and
 * tests either wait out its growing tween or switch it off. The manager is one shared instance, so
 * what is left in its queue decides what is shown next. The last test samples pixels to check the
 * dim behind a popup.
 */
#include "display/gl/GLUtils.h"
#include "engine/base/EngineArray.h"
#include "tests/support/Stage.h"
#include "tests/support/UiTest.h"
#include "ui/popups/BlackInterludeScreen.h"
#include "ui/popups/DummyPopup.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TransitionController.h"
#include "ui/widgets/TWGenericButton.h"
#include "ui/widgets/TWIncrementerLabel.h"
#include "ui/widgets/TWMeterObject.h"
#include "ui/widgets/TWRadioButton.h"

#include <gtest/gtest-spi.h>

namespace tarnwick {
namespace {

class KitPopup : public TWPopupScreen {
public:
    using TWPopupScreen::closeButton;
    using TWPopupScreen::TWPopupScreen;

    void LoadContent() override {
        TWPopupScreen::LoadContent();
        LoadFontConfig("KitFontConfig.json");
        LoadLayout("KitPopup", 1);
        ++loads;
    }

    int loads = 0;
    int taps = 0;
    // Weak, so that the handles add nothing to the reference count that one of the tests checks,
    // and turn null when the widgets go.
    Weak<TWButton> ok;
    Weak<TWRadioButton> choice;
    Weak<TWGenericButton> caption;
    Weak<TWMeterObject> meter;
    Weak<TWNumberIncrementerLabel> amount;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override {
        // Buttons with Close in their names become the close button, and the others count taps.
        // Radio and generic buttons get an empty callback, which a test can replace.
        return Build(entry, {
                                {"Button", "*Close*", AsCloseButton()},
                                {"Button", "*", AsButton({this, [this] { ++taps; }}).Into(ok)},
                                {"Radio", "*", AsButton<TWRadioButton>({}).Into(choice)},
                                {"Generic", "*", AsButton<TWGenericButton>({}).Into(caption)},
                                {"Meter", "*", AsSprite<TWMeterObject>().Into(meter)},
                                {"Label", "*", AsLabel<TWNumberIncrementerLabel>("0").Into(amount)},
                            });
    }
};

class PopupTest : public test::UiTest, public TWPopupScreenNotificationDelegate {
protected:
    PopupTest() {
        TWPopupScreen::_popupEntrySound = "PopUp_Entry.mp3";
        TWButton::SetGenericButtonSound("button_tap.mp3");
        popups.SetNotificationDelegate(this);
    }

    // With tweens off the popup takes touches at once; with them on it must first grow for about
    // 30 frames.
    Ref<KitPopup> Add(bool overlay = false, bool tweens = true) {
        const auto popup = MakeRef<KitPopup>(tweens);
        popups.AddPopup(popup, overlay);
        return popup;
    }

    /// Six frames to shrink, and one to leave the stack.
    void Close(KitPopup* popup) {
        popup->ClosePopUp();
        Frames(7);
    }

    void PressBack() {
        Screens().HandleBackButton();
        Frames(1);
    }

    void NotifyTWPopupOpened() override { ++opened; }
    void NotifyTWPopupClosed() override { ++closed; }

    TWPopupManager& popups = *TWPopupManager::GetInstance();
    int opened = 0;
    int closed = 0;
};

TEST_F(PopupTest, OrdinaryPopupsWaitTheirTurnAndOverlaysDoNot) {
    const auto first = Add();
    const auto second = Add();
    EXPECT_EQ(TimesPlayed("PopUp_Entry.mp3"), 1);
    const auto overlay = Add(true);
    EXPECT_EQ(Screens().GetTopScreen(), overlay.Get());
    EXPECT_EQ(overlay->getStackIndex(), 1);

    Frames(31);
    Close(first);
    Close(overlay);
    EXPECT_EQ(Screens().GetTopScreen(), stage.Get());
    // The stack is back to the stage, but the second popup still waits and comes up only in the
    // next frame.
    EXPECT_FALSE(popups.PollIdleStatus());
    Frames(1);
    EXPECT_EQ(Screens().GetTopScreen(), second.Get());
    EXPECT_EQ(closed, 0);

    // Closed while it is still growing.
    Close(second);
    EXPECT_TRUE(popups.PollIdleStatus());
    // All three popups count as opened, but a close is reported only when the last one goes and
    // nothing waits.
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, APopupAddedJustAfterTheQueueWasEmptiedLoadsOnce) {
    const auto first = Add();
    // The reference from Add is dropped at once, leaving the queue as the owner, so the weak
    // handle shows when the queue lets go.
    const Weak<KitPopup> dropped = Add().Get();
    Close(first);
    // The second popup is due in the next frame when the queue is emptied. The one added next must
    // not be shown both by Add and by that pending turn.
    popups.RemoveAllPopupsFromQueue();
    EXPECT_FALSE(dropped);

    const auto next = Add();
    Frames(2);
    EXPECT_EQ(next->loads, 1);
    EXPECT_EQ(Screens().GetScreenCount(), 2);
}

TEST_F(PopupTest, EmptyingTheQueueSendsShownPopupsAwayAndKeepsTheStartPointFresh) {
    popups.SetPopupStartPosition(1, 2);
    Add();
    // Set while a popup is up, this point must not replace the one in use; it counts for the first
    // popup after the queue was emptied.
    popups.SetPopupStartPosition(3, 4);
    Add(true);
    Add();
    EXPECT_EQ(popups.getPopupStartPoint(), (EnginePoint{1, 2}));

    popups.RemoveAllPopupsFromQueue();
    Frames(3);
    EXPECT_EQ(Screens().GetScreenCount(), 1);
    EXPECT_EQ(closed, 0);
    Add();
    EXPECT_EQ(popups.getPopupStartPoint(), (EnginePoint{3, 4}));
}

// A reveal empties the queue, but a popup telling what the player was already given outlasts it, shown or waiting: the
// shown one stays where it is and the waiting one still takes its turn after the reveal's placeholder.
TEST_F(PopupTest, EmptyingTheQueueForARevealKeepsThePopupsThatOutlastIt) {
    const auto told = Add();
    told->outlastsReveal = true;
    const Weak<KitPopup> dropped = Add().Get();
    const auto waiting = MakeRef<KitPopup>(true);
    waiting->outlastsReveal = true;
    popups.AddPopup(waiting);
    Frames(31);

    popups.RemoveAllPopupsFromQueue(true);
    const auto placeholder = Add(true);
    Frames(31);
    EXPECT_FALSE(dropped);
    // The queue counts shown popups as well: told, waiting and the placeholder.
    EXPECT_EQ(popups.GetPopupQueueSize(), 3);
    EXPECT_EQ(Screens().GetTopScreen(), placeholder.Get());
    EXPECT_EQ(waiting->loads, 0);

    Close(placeholder);
    EXPECT_EQ(Screens().GetTopScreen(), told.Get());
    Close(told);
    Frames(1);
    EXPECT_EQ(Screens().GetTopScreen(), waiting.Get());
    EXPECT_EQ(waiting->loads, 1);

    // Any other emptying sends it away as before.
    popups.RemoveAllPopupsFromQueue();
    Frames(3);
    EXPECT_EQ(popups.GetPopupQueueSize(), 0);
    EXPECT_EQ(Screens().GetScreenCount(), 1);
}

// While a reveal's curtain is up, a popup that outlasts the reveal waits unshown, as do the popups behind it, where it
// would have been covered at once; once the curtain is down, it takes its turn. Overlays are shown as ever.
TEST_F(PopupTest, APopupThatOutlastsARevealWaitsUnshownWhileItsCurtainIsUp) {
    popups.SetCurtainUp(true);
    // The flag has to be set before the popup is added, because AddPopup loads and shows a popup
    // at once when nothing holds it back.
    const auto told = MakeRef<KitPopup>(true);
    told->outlastsReveal = true;
    popups.AddPopup(told);
    const auto behind = Add();
    const auto overlay = Add(true);
    Frames(31);
    EXPECT_EQ(told->loads, 0);
    // This one is not marked to outlast a reveal, but it keeps its place behind the popup that is.
    EXPECT_EQ(behind->loads, 0);
    EXPECT_EQ(Screens().GetTopScreen(), overlay.Get());
    Close(overlay);
    Frames(1);
    EXPECT_EQ(told->loads, 0) << "shown while the curtain is up";

    popups.SetCurtainUp(false);
    Frames(1);
    EXPECT_EQ(Screens().GetTopScreen(), told.Get());
    Close(told);
    Frames(1);
    EXPECT_EQ(Screens().GetTopScreen(), behind.Get());
    Close(behind);

    // Without a curtain up it is shown as it comes.
    const auto later = MakeRef<KitPopup>(true);
    later->outlastsReveal = true;
    popups.AddPopup(later);
    EXPECT_EQ(later->loads, 1);
}

// A refused popup fails its test as any refused screen does; this test fills the stack on purpose, and says so.
TEST_F(PopupTest, APopupThatFindsTheStackFullDoesNotBlockTheQueue) {
    while (Screens().GetScreenCount() < velisto::VLSScreenManager::kMaxScreens) {
        Screens().AddScreen(MakeRef<TWInteractiveScreen>());
    }
    // The refusal reports a test failure, which the reporter catches in this array instead of
    // failing the test. The reporter lives only in the inner block, so the checks after it report
    // as usual.
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        Add();
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                testing::HasSubstr("the screen stack is full and refused a screen"));
    // The refused popup must have left the queue, or the popups after it would wait for it
    // forever.
    EXPECT_TRUE(popups.PollIdleStatus());

    // With room again, the next popup is shown at once.
    Screens().GetTopScreen()->ExitScreen();
    Frames(1);
    const auto next = Add();
    EXPECT_EQ(Screens().GetTopScreen(), next.Get());
    EXPECT_EQ(next->loads, 1);
}

TEST_F(PopupTest, TouchesWaitForTheTweenAndTheBackKeyObeysTheCloseButton) {
    const auto popup = Add();
    Frames(5);
    TapAt(284, 85);
    EXPECT_EQ(popup->taps, 0);
    Frames(26);
    TapAt(284, 85);
    EXPECT_EQ(popup->taps, 1);

    popup->closeButton->DisableButton();
    PressBack();
    EXPECT_FALSE(popup->getExitingPopUp());
    popup->closeButton->EnableButton();
    PressBack();
    // The second press meets a popup that is already leaving and must not report another close.
    PressBack();
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, AButtonShowsItsStateAndATouchThatLeavesItIsNoTap) {
    const auto popup = Add(false, false);
    Press(284, 85);
    // Frame 0 is the button at rest, 1 pressed and 2 disabled. The sound belongs to the press, as
    // it is heard before the finger lifts.
    EXPECT_EQ(popup->ok->GetFrame(), 1);
    EXPECT_EQ(TimesPlayed("button_tap.mp3"), 1);
    MoveTo(10, 10);
    MoveTo(284, 85);
    Lift(284, 85);
    EXPECT_EQ(popup->ok->GetFrame(), 0);

    popup->DisableAllButtonsExcept(EngineArray::Create({popup->choice.Get(), popup->amount.Get()}));
    TapAt(284, 85);
    TapAt(200, 145);
    EXPECT_EQ(popup->ok->GetFrame(), 2);
    EXPECT_EQ(popup->taps, 0);
    EXPECT_TRUE(popup->choice->GetSelectionState());
    EXPECT_EQ(popup->choice->GetFrame(), 1);
}

TEST_F(PopupTest, ARadioButtonsCallbackSeesTheNewSelectionBeforeItsFrameChanges) {
    const auto popup = Add(false, false);
    TWRadioButton& choice = *popup->choice;
    std::string trace;
    choice.ChangeTargetFunction(ForTheTest([&](EngineObject*) {
        trace += std::string(choice.GetSelectionState() ? "on" : "off") + " over frame " +
                 std::to_string(choice.GetFrame()) + "; ";
    }));
    TapAt(200, 145);
    EXPECT_EQ(choice.GetFrame(), 1);
    TapAt(200, 145);
    EXPECT_EQ(choice.GetFrame(), 0);
    EXPECT_EQ(trace, "on over frame 0; off over frame 1; ");
}

TEST_F(PopupTest, MovingAGenericButtonPutsItsCaptionBackInItsMiddle) {
    const auto popup = Add(false, false);
    TWGenericButton& caption = *popup->caption;
    caption.LoadBtnLabel("Caption", "Gold_48", 0.6f);
    // The caption is pushed off its middle first, so that the zero origin checked below comes from
    // moving the button.
    caption.GetLabel()->SetCenter(30, -12);
    caption.SetCenter(300, 200);
    EXPECT_FLOAT_EQ(caption.GetCenterX(), 300);
    EXPECT_FLOAT_EQ(caption.GetCenterY(), 200);
    EXPECT_EQ(caption.GetLabel()->GetOrigin(), (EnginePoint{0, 0}));
}

TEST_F(PopupTest, TheNewestTouchableWinsAndAButtonCanPassItself) {
    const auto popup = Add(false, false);
    EngineObject* received = nullptr;
    popup->ok->ChangeTargetFunction(ForTheTest([&](EngineObject* value) { received = value; }), popup->ok);
    TapAt(284, 85);
    EXPECT_EQ(received, popup->ok.Get());
    // Handing the button its own pointer must not count as a reference, or the button would keep
    // itself alive.
    EXPECT_EQ(popup->ok->GetReferenceCount(), 1U);

    int covered = 0;
    received = nullptr;
    // The area spans x 200 to 400 and y 60 to 110, so it covers the tapped point, and it was added
    // after the button.
    popup->AddTapArea({{200, 60}, {200, 50}}, Count(covered));
    TapAt(284, 85);
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(received, nullptr);
}

TEST_F(PopupTest, APulseSwellsTheButtonOnceEveryThreeSeconds) {
    const auto popup = Add(false, false);
    popup->ok->EnablePulsatingAnimation();
    // The frame counts add up: the swell is seen at frame 31, rest at 131 and the next swell at
    // 211, which is 180 frames after the first, or three seconds at 60 frames a second.
    for (const auto& [frames, scale] : {std::pair{31, 1.1f}, {100, 1.0f}, {80, 1.1f}}) {
        Frames(frames);
        EXPECT_NEAR(popup->ok->GetScale(), scale, 1e-4);
    }
}

TEST_F(PopupTest, MetersCutTheirFrameAndLabelsCountOnlyOnceStarted) {
    const auto popup = Add(false, false);
    popup->meter->SetMeterTo(1);
    const EngineRect full = popup->meter->GetDrawRect();
    const float offset = popup->meter->GetOffsetX();
    popup->meter->setMeterType(TWMeterType::FromRight);
    popup->meter->SetMeterTo(0.25f);
    EXPECT_FLOAT_EQ(popup->meter->GetDrawRect().MaxX(), full.MaxX());
    // Filled from the right, the meter keeps its right edge, so the cut comes off the left: at
    // 0.25 the drawing moves right by three quarters of the full width.
    EXPECT_FLOAT_EQ(popup->meter->GetOffsetX(), offset + 0.75f * full.size.width);

    const auto marker = MakeRef<velisto::VLSBasicObject>();
    popup->meter->SetMeterEndAnim(marker);
    popup->meter->setMeterType(TWMeterType::FromLeft);
    popup->meter->SetMeterTo(0.5f);
    EXPECT_FLOAT_EQ(marker->GetCenterX(), popup->meter->GetX() + full.size.width / 2);

    popup->amount->GetIncrementer()->UpdateTo(1234567, 1);
    popup->amount->UpdateLabelWithCommas();
    EXPECT_EQ(popup->amount->GetText(), "0");
    popup->amount->StartUpdate();
    popup->amount->UpdateLabelWithCommas();
    EXPECT_EQ(popup->amount->GetText(), "1,234,567");
    EXPECT_EQ(popup->GetLayoutObjectByName("Unstyled"), nullptr);

    popup->caption->LoadBtnLabel("Caption", "Gold_48", 0.6f);
    Shot("kit_popup");
}

TEST_F(PopupTest, ADummyPopupBlocksTouchesAndIgnoresTheBackKey) {
    int taps = 0;
    stage->AddTapArea({{}, {100, 100}}, Count(taps));
    Screens().AddScreen(MakeRef<whitelabel::DummyPopup>(1));
    PressBack();
    Frames(40);
    // The point lies within the stage's own tap area, so a touch that passed through the popup
    // would be counted.
    TapAt(50, 50);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(Screens().GetScreenCount(), 2);
}

TEST_F(PopupTest, APopupClosedUnderABlackInterludeStillLeavesAndLetsTheNextOneIn) {
    const auto first = Add();
    const auto second = Add();
    Frames(31);
    const auto black = MakeRef<BlackInterludeScreen>(60);
    Screens().AddScreen(black);
    // Without this the test would prove nothing: the popup has to shrink and leave while it is
    // hidden.
    ASSERT_TRUE(black->HidesScreensBelow());
    Close(first);
    Frames(1);
    std::vector<const velisto::VLSGameScreen*> stack;
    for (const velisto::VLSGameScreen* screen : Screens().GetScreens()) stack.push_back(screen);
    EXPECT_EQ(stack, (std::vector<const velisto::VLSGameScreen*>{stage.Get(), black.Get(), second.Get()}));
}

TEST_F(PopupTest, ATransitionScreenStaysThenClosesItself) {
    const auto screen = MakeRef<TransitionController>();
    Screens().AddScreen(screen);
    screen->TimeOut();
    // The counter stands at 1 after 210 frames and at 0 after 225; the screen leaves the stack in
    // the frame after that.
    Frames(210);
    EXPECT_EQ(screen->GetPopupTweenCounter(), 1);
    Frames(15);
    EXPECT_EQ(screen->GetPopupTweenCounter(), 0);
    Frames(1);
    EXPECT_EQ(Screens().GetScreenCount(), 1);
}

// Whatever lies under a popup, on the screen or past its edges, is dimmed or behind the black bars: nothing is left
// as bright as it was, at the sizes of the phones and tablets and at a small phone's, smaller than the design.
TEST(PopupDim, CoversTheWholeFrameAtEverySize) {
    struct White : velisto::VLSGameScreen {
        void Draw() override { velisto::GLUtils::DrawRect({{-10000, -10000}, {20000, 20000}}, {1, 1, 1, 1}); }
    };
    // White under 80% black.
    constexpr unsigned kDimmedWhite = 0x33;
    const std::pair<int, int> kSizes[] = {{1136, 640}, {1624, 750}, {1024, 768}, {2400, 1080}, {480, 320}};
    for (const auto& [width, height] : kSizes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        test::Stage stage({}, width, height);
        stage.Show<White>();
        stage.Show<TWPopupScreen>();
        stage.Frames(60);
        stage.Shoot();
        int bright = 0;
        for (int y = 0; y < height; y += 8) {
            for (int x = 0; x < width; x += 8) {
                // Steps of 8 from 0 miss the last column and row, so each point is also mirrored
                // from the far corner: at width 1136, x runs from 0 to 1128 and from 1135 down to
                // 7.
                for (const auto& [pixelX, pixelY] : {std::pair{x, y}, std::pair{width - 1 - x, height - 1 - y}}) {
                    // Black over white leaves the colour channels equal, so one is enough. The 1
                    // allows for rounding of 255 * 0.2 = 51, which is 0x33.
                    if ((stage.FrameColorAt(pixelX, pixelY) >> 16) > kDimmedWhite + 1) ++bright;
                }
            }
        }
        EXPECT_EQ(bright, 0);
        // An all black frame would pass the count above, so the centre must show dimmed white.
        EXPECT_NEAR(static_cast<int>(stage.FrameColorAt(width / 2, height / 2) >> 16), kDimmedWhite, 1);
    }
}

} // namespace
} // namespace tarnwick
