#include "features/accounts/AccountForms.h"

#include "display/EngineUtils.h"
#include "display/tween/Tweener.h"
#include "engine/app/EngineView.h"
#include "engine/base/CallbackTarget.h"
#include "engine/base/Clock.h"
#include "ui/widgets/TWWidgetView.h"

#include <gtest/gtest.h>

namespace {

using namespace tarnwick::accounts;

struct AddressCase {
    const char* text;
    bool strict;
    bool loose;
};

// The forms' check trims and refuses blanks; the connect form's looser one tests only the "@" and "." rules.
const AddressCase kAddresses[] = {
    {"a@bc.de", true, true},      {"a@b.c", false, false}, // the rest after "@" has only 3 bytes
    {"a@bc.d", true, true},                                // 4 bytes are enough
    {"a@bcd.", false, false},                              // nothing after the first "."
    {"a@.bcd", false, false},                              // nothing before it
    {"@bc.de", false, false},                              // no local part
    {"abc@defg", false, false},                            // no "." in the rest
    {"ann@ex.io", true, true},                             //
    {"an n@ex.io", false, true},                           // a blank inside
    {"  ann@ex.io ", true, true},                          // blanks at the ends
    {" @ex.io", false, true},                              // the loose check counts the blank as a local part
    {"   ", false, false},                                 //
    {"", false, false},                                    //
    {"a@b@c.de", true, true},                              // a second "@" in the rest is accepted
    {"ann", false, false},                                 //
    {"é@ëx.io", true, true},                               // bytes, not characters, are counted
};

TEST(AccountAddressCheck, FollowsItsRulesPartByPart) {
    for (const AddressCase& row : kAddresses) {
        EXPECT_EQ(IsValidEmailAddress(row.text), row.strict) << '"' << row.text << '"';
        EXPECT_EQ(HasEmailShape(row.text), row.loose) << '"' << row.text << '"';
    }
}

class AccountWait : public testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetFrozen(true);
        engine::Clock::SetSeconds(1'700'000'000);
    }
    void TearDown() override { engine::Clock::Reset(); }

    static void Pass(int seconds) { engine::Clock::Advance(std::chrono::seconds(seconds)); }
};

TEST_F(AccountWait, FiresOnceWhenDueEvenAfterASkippedSecond) {
    TimedWait wait;
    EXPECT_FALSE(wait.IsArmed());
    EXPECT_FALSE(wait.FireIfDue());

    wait.Arm(5);
    Pass(4);
    EXPECT_EQ(wait.RemainingSeconds(), 1);
    EXPECT_FALSE(wait.FireIfDue());
    // The app slept through the second in which the wait reached 0.
    Pass(3);
    EXPECT_TRUE(wait.FireIfDue());
    EXPECT_FALSE(wait.FireIfDue());
    EXPECT_FALSE(wait.IsArmed());

    wait.Arm(5);
    wait.Disarm();
    Pass(10);
    EXPECT_FALSE(wait.FireIfDue());
}

TEST_F(AccountWait, OfZeroSecondsFiresAtOnce) {
    TimedWait wait;
    wait.Arm(0);
    EXPECT_TRUE(wait.FireIfDue());
}

class AccountKeyboard : public testing::Test, public CallbackTarget {
protected:
    void TearDown() override {
        velisto::Tweener::RemoveAllTweens();
        Settings().setCameraX(0);
        Settings().setCameraY(0);
    }

    static velisto::EngineUtils& Settings() { return *velisto::EngineUtils::GetInstance(); }
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) velisto::Tweener::UpdateTweens();
    }
};

TEST_F(AccountKeyboard, LiftReachesItsOffsetInTenFramesAndComesBack) {
    const KeyboardLift lift(this);
    lift.RaiseTo(kEmailFieldLift);
    Frames(KeyboardLift::kFrames - 1);
    EXPECT_NE(Settings().getCameraY(), kEmailFieldLift);
    Frames(1);
    EXPECT_FLOAT_EQ(Settings().getCameraY(), kEmailFieldLift);

    // The next field lifts from where the camera is.
    lift.RaiseTo(kSecondFieldLift);
    Frames(KeyboardLift::kFrames + 1);
    EXPECT_FLOAT_EQ(Settings().getCameraY(), kSecondFieldLift);

    lift.Lower();
    Frames(3);
    lift.DropNow();
    EXPECT_EQ(Settings().getCameraY(), 0);
    Frames(KeyboardLift::kFrames);
    EXPECT_EQ(Settings().getCameraY(), 0) << "a dropped lift goes on tweening";
}

TEST_F(AccountKeyboard, NoLiftWhereTheKeyboardKeepsOffTheFrame) {
    EngineView::Shared().SetKeyboardOnScreen(false);
    KeyboardLift(this).RaiseTo(kLowFieldLift);
    Frames(KeyboardLift::kFrames + 1);
    EngineView::Shared().SetKeyboardOnScreen(true);
    EXPECT_EQ(Settings().getCameraY(), 0);
}

TEST_F(AccountKeyboard, TouchesOfAViewThatFollowsTheCameraAreShiftedBack) {
    velisto::TWWidgetHolder view("Form");
    Settings().setCameraX(3.7f);
    Settings().setCameraY(-80.6f);

    const TouchPoint still = LiftedTouch(view, 100, 200);
    EXPECT_EQ(still.x, 100);
    EXPECT_EQ(still.y, 200);

    view.objectLayer = 1;
    const TouchPoint moved = LiftedTouch(view, 100, 200);
    EXPECT_EQ(moved.x, 103);
    EXPECT_EQ(moved.y, 120);

    view.objectLayer = 2;
    EXPECT_EQ(LiftedTouch(view, 100, 200).y, 160);
}

} // namespace
