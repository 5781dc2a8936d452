/*
 * Shows one notice widget inside a popup and checks its texts, what its buttons tell the game and
 * what they report to analytics. A widget factory registered with the game builds the view from
 * the fixture's notice at the moment the popup is shown, so tests change the notice first and show
 * afterwards. Results are read from the list of raised game events, the queue of analytics events
 * and whether the popup stays open. A test that shows several popups makes a new one each time and
 * gives it the prefix under which the factory is registered.
 */
#include "ui/popups/GenericInfoWidget.h"

#include "core/TWGameEvents.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSNotificationCenter.h"
#include "host/Host.h"
#include "lobby/catalogue/SlotMachineVO.h"
#include "tests/support/PopupTest.h"
#include "tests/support/QueuedEvents.h"
#include "ui/popups/TWCustomPopup.h"

#include <algorithm>

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A notice in the frame that the factories give it, hosted under the prefix "Test".
class GenericInfoWidgetTest : public test::PopupTest, public virtual CallbackTarget {
protected:
    GenericInfoWidgetTest() {
        popup->widgetPrefix = "Test";
        // The key is the popup's prefix followed by the widget's name; a popup without the prefix
        // "Test" would not find this factory. The lambda reads notice and continueEvent when it
        // runs, so later changes to them still count.
        game.widgets["TestGenericInfoWidget"] = [this] {
            velisto::Owned<GenericInfoWidget> view = MakeGenericInfoWidget(notice);
            // Written to the model only when a test asks for it; otherwise the model keeps its own
            // value.
            if (!continueEvent.empty()) view->GetModel<GenericInfoWidgetModel>()->continueEvent = continueEvent;
            return view;
        };
        velisto::Observe(TWGameEvents::ReloadGame, this, [this](EngineObject*) { ++reloads; });
    }

    // Shows whatever popup the fixture holds at the time, so a repeated call needs a new one
    // first. The member reference keeps the machine alive while the game has it as the active one.
    void ShowBetUnlock(const std::string& bet) {
        machine = TWBasicVO::Build<SlotMachineVO>(tree::MakeDictionary({{"machine_identifier", "S_Sunrise"}}));
        game.setActiveMachine(machine.Get());
        notice = {GenericInfoWidget::kBetUnlock,
                  "BetUnlockInfoWidget_layout_widget",
                  "GenericInfoWidgetFontConfig.json",
                  "MAX BET",
                  "Bigger bets",
                  bet};
        Show(popup);
    }

    /// The category, action, label and first value of each queued event that mentions the text.
    static std::vector<std::string> EventsAbout(const std::string& text) {
        std::vector<std::string> found;
        for (const std::string& event : test::QueuedEvents()) {
            // Searches the whole event, so the text may include slashes to match a complete field,
            // as "/max_bet/" does without also finding "max_bet_unlocked".
            if (event.find(text) == std::string::npos) continue;
            std::size_t end = 0;
            // Moves to the fourth slash and keeps what lies before it: "a/b/c/d/e" gives
            // "a/b/c/d". An event with fewer slashes ends the loop at npos and is kept whole.
            // Going on from npos would wrap to 0 and start the search again.
            for (int field = 0; field < 4 && end != std::string::npos; ++field) end = event.find('/', end + 1);
            found.push_back(event.substr(0, end));
        }
        return found;
    }

    // The plain notice for tests that do not set their own; its last field, "7", is the text shown
    // as the bet.
    GenericInfoNotice notice{"", "InfoButtons_layout_widget", "InfoButtonsFontConfig.json", "Heads up", "", "7"};
    std::string continueEvent;
    Ref<SlotMachineVO> machine;
    int reloads = 0;
    Ref<TWCustomPopup> popup = MakeRef<TWCustomPopup>("GenericInfoPopup", PopupSize::Medium);
};

TEST_F(GenericInfoWidgetTest, ShowsTheBetWithACommaBeforeEveryThreeDigits) {
    const struct {
        const char* bet;
        // Seven digits need two commas, 999 is the longest number without one and 1000 the
        // shortest with one. An empty bet stays empty.
        const char* shown;
    } rows[] = {{"1250000", "1,250,000"}, {"999", "999"}, {"1000", "1,000"}, {"", ""}};
    for (const auto& row : rows) {
        ShowBetUnlock(row.bet);
        EXPECT_EQ(LabelText("BetValue"), row.shown) << row.bet;
        EXPECT_EQ(LabelText("Title"), "MAX BET");
        EXPECT_TRUE(IsShown("Coin"));
        Host().PressBack();
        // The rest of the loop replaces the popup, so a popup that failed to close ends the test
        // here and does not disturb the next round.
        ASSERT_FALSE(PopupStaysOpen());
        popup = MakeRef<TWCustomPopup>("GenericInfoPopup", PopupSize::Medium);
        popup->widgetPrefix = "Test";
    }
}

TEST_F(GenericInfoWidgetTest, PlayingTheMaxBetTellsTheGameAndReportsItOnceBeforeClosing) {
    ShowBetUnlock("250000");
    Shot("bet_unlock_info");
    Tap("PlayBtn");
    EXPECT_THAT(game.events, ElementsAre("BETUNLOCK_CLOSE_PLAYMAXBET"));
    EXPECT_FALSE(PopupStaysOpen());
    // The first event comes from showing the notice and the second from the tap. Exactly one of
    // each is allowed, so reporting the close as well would fail.
    EXPECT_THAT(EventsAbout("max_bet_unlocked"), ElementsAre("gui/max_bet_unlocked/trigger/open_from_S_Sunrise",
                                                             "gui/max_bet_unlocked/click/open_from_S_Sunrise"));
    const std::vector<std::string> events = test::QueuedEvents();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& event) {
                                // The bet is reported as plain digits, although the label shows it
                                // with a comma. The label field is empty, hence the double slash,
                                // and the fields after the machine are left open.
                                return event.starts_with("slot_game_action/max_bet//250000/S_Sunrise/");
                            }),
              1);
}

TEST_F(GenericInfoWidgetTest, WithoutAMachineABetUnlockStillPlaysButReportsNoGameAction) {
    // Set by hand because ShowBetUnlock would also make a machine active, and this test needs
    // there to be none.
    notice = {GenericInfoWidget::kBetUnlock,
              "BetUnlockInfoWidget_layout_widget",
              "GenericInfoWidgetFontConfig.json",
              "MAX BET",
              "",
              "900"};
    Show(popup);
    Tap("PlayBtn");
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_THAT(game.events, ElementsAre("BETUNLOCK_CLOSE_PLAYMAXBET"));
    // The machine's name is simply missing after "open_from_", while the game action, which would
    // name the machine, is not reported at all.
    EXPECT_THAT(EventsAbout("max_bet_unlocked"),
                ElementsAre("gui/max_bet_unlocked/trigger/open_from_", "gui/max_bet_unlocked/click/open_from_"));
    EXPECT_THAT(EventsAbout("/max_bet/"), IsEmpty());
}

// The back key too: the machine would otherwise never hear of the bet that the popup announced.
TEST_F(GenericInfoWidgetTest, ClosingABetUnlockByItsFrameOrTheBackKeyReportsAndTellsTheGame) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        game.events.clear();
        // The analytics queue keeps the events of the first round, so the comparison below starts
        // after those already present. Game events are cleared instead.
        const std::size_t reported = EventsAbout("max_bet_unlocked").size();
        popup = MakeRef<TWCustomPopup>("GenericInfoPopup", PopupSize::Medium);
        popup->widgetPrefix = "Test";
        // Called after the new popup is in place, because it shows the fixture's current one.
        ShowBetUnlock("5000");
        byBackKey ? Host().PressBack() : Tap("CloseBtnMediumBg");
        EXPECT_FALSE(PopupStaysOpen());
        EXPECT_THAT(game.events, ElementsAre("BETUNLOCK_CLOSEPOPUP"));
        const std::vector<std::string> events = EventsAbout("max_bet_unlocked");
        // Closing reports "close" where playing reports "click", and the game hears a different
        // event too, so the two ways out can be told apart.
        EXPECT_THAT(std::vector(events.begin() + static_cast<long>(reported), events.end()),
                    ElementsAre("gui/max_bet_unlocked/trigger/open_from_S_Sunrise",
                                "gui/max_bet_unlocked/close/open_from_S_Sunrise"));
    }
}

TEST_F(GenericInfoWidgetTest, ReconnectReloadsAndLeavesAPopupThatCannotBeClosedOpen) {
    // Four fields are given; the remaining ones, the subtitle and the value, stay empty.
    notice = {"Reconnect", "ReconnectInfoWidget_layout_widget", "SingleSignOnWidgetFontConfig.json", "LOGIN ERROR"};
    popup->closable = false;
    Show(popup);
    Shot("reconnect_info");
    EXPECT_EQ(LabelText("Title"), "LOGIN ERROR");
    // The back key must have no effect on a popup that is not closable, which leaves the button as
    // the way on.
    Host().PressBack();
    EXPECT_TRUE(PopupStaysOpen());
    Tap("ReconnectBtn");
    // The reload sends every popup away; the widget leaves that to it.
    EXPECT_FALSE(popup->getExitingPopUp());
    Frames(2);
    EXPECT_EQ(reloads, 1);
    // The events service's day window may open meanwhile, as the game's start fetched its rules.
    std::erase(game.events, "RESET_SURVEY_COUNT");
    EXPECT_THAT(game.events, IsEmpty());
}

TEST_F(GenericInfoWidgetTest, ContinueAndTryAgainCloseAndRaiseTheContinueEventWhenThereIsOne) {
    const struct {
        const char* button;
        const char* event;
        // What the game should have heard after the tap. ContactUs closes the popup like the
        // others but leaves the continue event alone, and an empty event name raises nothing, not
        // an event without a name.
        std::vector<std::string> raised;
    } rows[] = {
        {"ContinueBtn", "RETRY_PURCHASE", {"RETRY_PURCHASE"}},
        {"TryAgainBtn", "RETRY_PURCHASE", {"RETRY_PURCHASE"}},
        {"ContinueBtn", "", {}},
        {"ContactUs", "RETRY_PURCHASE", {}},
    };
    for (const auto& row : rows) {
        // Has to be set before Show, because the factory copies it into the model while the view
        // is being built.
        continueEvent = row.event;
        game.events.clear();
        Show(popup);
        Tap(row.button);
        EXPECT_FALSE(PopupStaysOpen()) << row.button;
        EXPECT_EQ(game.events, row.raised) << row.button << " " << row.event;
        popup = MakeRef<TWCustomPopup>("GenericInfoPopup", PopupSize::Medium);
        popup->widgetPrefix = "Test";
    }
}

TEST_F(GenericInfoWidgetTest, BuildsOnlyTheEntriesThatItKnows) {
    Show(popup);
    EXPECT_EQ(LabelText("Title"), "Heads up");
    EXPECT_EQ(LabelText("BetValue"), "7");
    EXPECT_TRUE(IsShown("Coin"));
    // The names that the widget does not recognise must not appear, while the title, the bet and
    // the coin beside them still do.
    for (const char* unknown : {"Subtitle", "Gem", "OtherBtn"}) EXPECT_FALSE(IsShown(unknown)) << unknown;
}

TEST_F(GenericInfoWidgetTest, RaisesTheUnloadEventWhenItGoes) {
    // Replaces the fixture's factory, since the unload event is set on the model and the usual one
    // leaves it alone.
    game.widgets["TestGenericInfoWidget"] = [this] {
        velisto::Owned<GenericInfoWidget> view = MakeGenericInfoWidget(notice);
        view->GetModel<GenericInfoWidgetModel>()->unloadEvent = "INFO_GONE";
        return view;
    };
    Show(popup);
    // Showing the notice must raise nothing; the event belongs to the end of its life.
    EXPECT_THAT(game.events, IsEmpty());
    Host().PressBack();
    EXPECT_FALSE(PopupStaysOpen());
    // Closing alone may not destroy the widget while the fixture still holds the popup, so that
    // reference is dropped before the event is looked for.
    popup = nullptr;
    EXPECT_THAT(game.events, ElementsAre("INFO_GONE"));
}

} // namespace
} // namespace tarnwick
