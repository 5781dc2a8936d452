/*
 * Checks the life of a message bubble: how it is made by type, how taps page through its texts,
 * how it runs out, and how it reports to its owner. The fixture is that owner and counts the two
 * callbacks. Show hands the bubble to the stage and keeps only a weak pointer, so the stage
 * decides how long it lives. The tests call Update by hand, because running frames does not do it
 * for them, and this lets them name the exact update on which a bubble ends.
 */
#include "lobby/screens/MessageBubbleWidget.h"

#include "display/screens/DisplayInspector.h"
#include "lobby/screens/LobbyFactory.h"
#include "tests/support/PopupTest.h"

namespace {

using tarnwick::MessageBubbleParameters;
using tarnwick::MessageBubbleWidget;

/// A bubble on the stage, made by the lobbies' factory, with this fixture as its owner.
class MessageBubbleTest : public test::PopupTest, public tarnwick::MessageBubbleDelegate {
protected:
    // The arrow's tip lands here; the background's centre is then at (274, 137) for the first type.
    static constexpr EnginePoint kTarget{200, 100};

    // Registers a maker for two types only, under the full name "MessageBubbleWidget:" plus the
    // type; any other type finds no maker. The lambda copies the name because it is called long
    // after the loop variable is gone.
    MessageBubbleTest() {
        for (const char* type : {"BoxBubbleType1", "BoxBubbleType2"}) {
            const std::string name = std::string("MessageBubbleWidget:") + type;
            game.widgets[name] = [name] { return whitelabel::CreateLobbyWidgetView(name); };
        }
    }

    // Takes the parameters by value, so setting the owner leaves the caller's copy unchanged.
    // Being on the stage is not enough for taps: the bubble also has to join the interactive list.
    MessageBubbleWidget* Show(MessageBubbleParameters parameters) {
        parameters.delegate = this;
        velisto::Owned<MessageBubbleWidget> made = MessageBubbleWidget::ShowMessageBubble(parameters, kTarget);
        EXPECT_TRUE(made);
        bubble = stage->addDisplayChild(std::move(made));
        stage->AddToInteractiveList(bubble.Get());
        Frames(1);
        return bubble;
    }

    void ButtonClicked() override { ++clicks; }
    void RemovedMessageBubble() override { ++removals; }

    // Does not keep the bubble alive, so it must not be used once the stage has let the bubble go.
    Weak<MessageBubbleWidget> bubble;
    int removals = 0;
    int clicks = 0;
};

TEST_F(MessageBubbleTest, AnUnknownTypeGivesNoBubble) {
    EXPECT_FALSE(MessageBubbleWidget::ShowMessageBubble({"BoxBubbleType9", "Arrow_Top_Left", {"hi"}, 60}, kTarget));
}

TEST_F(MessageBubbleTest, EndsOnItsLastUpdateAndTellsItsOwnerOnce) {
    Show({"BoxBubbleType1", "Arrow_Bottom_Left", {"Visit the mall"}, 240});
    EXPECT_TRUE(IsShown("Arrow_Bottom_Left"));
    EXPECT_FALSE(IsShown("Arrow_Top_Left"));
    // Makes 239 updates, one short of the duration of 240, so the single update that follows is
    // the one that ends the bubble.
    for (int update = 1; update < 240; ++update) bubble->Update();
    EXPECT_EQ(removals, 0);
    bubble->Update();
    EXPECT_EQ(removals, 1);
}

TEST_F(MessageBubbleTest, EachTapShowsTheNextTextAndTheTapAfterTheLastEndsIt) {
    // A duration of 6000 is far longer than the test runs, so only the taps can end this bubble.
    Show({"BoxBubbleType1", "Arrow_Bottom_Left", {"one", "two", "three"}, 6000});
    EXPECT_EQ(LabelText("Message"), "one");
    TapAt(274, 137);
    EXPECT_EQ(LabelText("Message"), "two");
    TapAt(274, 137);
    EXPECT_EQ(LabelText("Message"), "three");
    EXPECT_EQ(removals, 0);
    TapAt(274, 137);
    EXPECT_EQ(removals, 1);
}

// 600 frames are ten seconds. With a threshold of 3 the text stays until three seconds are left,
// so it still shows after six and turns to "3" after seven. Zero comes at ten, and the hold of 2
// puts the removal at twelve.
TEST_F(MessageBubbleTest, ACountdownShowsTheLastSecondsSoundsThemAndEndsAfterItsHold) {
    MessageBubbleParameters countdown{"BoxBubbleType2", "Arrow_Top_Center", {"Starts soon"}, 600};
    countdown.countdownMode = true;
    countdown.countdownThreshold = 3;
    countdown.hold = 2;
    // The first sound belongs to zero and the other three to the seconds counted down before it.
    countdown.sounds = {"Go.mp3", "Countdown.mp3", "Countdown.mp3", "Countdown.mp3"};
    Show(countdown);
    EXPECT_FALSE(IsShown("GoBtn"));
    // A countdown follows the passing of time and not the number of updates: each round lets 60
    // frames go by but updates once. Stepping second by second lets the bubble show and sound each
    // number in turn.
    const auto secondsLater = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Frames(60);
            bubble->Update();
        }
    };

    secondsLater(6);
    EXPECT_EQ(LabelText("Message"), "Starts soon");
    secondsLater(1);
    EXPECT_EQ(LabelText("Message"), "3");
    secondsLater(2);
    EXPECT_EQ(LabelText("Message"), "1");
    EXPECT_EQ(TimesPlayed("Countdown.mp3"), 3);
    EXPECT_EQ(TimesPlayed("Go.mp3"), 0);

    secondsLater(1);
    EXPECT_EQ(LabelText("Message"), "");
    EXPECT_EQ(TimesPlayed("Go.mp3"), 1);
    EXPECT_TRUE(IsShown("GoBtn"));
    secondsLater(1);
    EXPECT_EQ(removals, 0);
    secondsLater(1);
    EXPECT_EQ(removals, 1);
}

TEST_F(MessageBubbleTest, UnderASecondExpiresAtOnceAndItsButtonReachesTheOwner) {
    // 59 frames hold no whole second, so the first update already finds the countdown at zero and
    // brings up the button. The hold then keeps the bubble in place long enough to be tapped.
    MessageBubbleParameters countdown{"BoxBubbleType2", "Arrow_Top_Center", {}, 59};
    countdown.countdownMode = true;
    countdown.hold = 2;
    Show(countdown);
    bubble->Update();
    ASSERT_TRUE(IsShown("GoBtn"));
    const auto button = velisto::DisplayInspector::Find("GoBtn");
    ASSERT_TRUE(button);
    TapAt(static_cast<int>(button->center.x), static_cast<int>(button->center.y));
    EXPECT_EQ(clicks, 1);
}

} // namespace
