/*
 * Drives the analytics facade and checks what it hands on: in-house events through the records
 * left in the queue, and attribution, social and marketing events through the Java calls. The
 * server is kept offline, so in-house events pile up instead of being sent. An event is compared
 * as one text with its fields joined by slashes, so empty fields show as slashes in a row. Restart
 * builds a new facade over the same stored settings and queue, which lets a test tell remembered
 * values from those held in memory.
 */
#include "services/analytics/TarnwickAnalyticsManager.h"

#include "core/TWPlatformSDKManager.h"
#include "engine/base/Clock.h"
#include "foundation/Hooks.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSUserDefaults.h"
#include "server/DevServer.h"
#include "tests/support/HostTest.h"
#include "tests/support/QueuedEvents.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using engine::Clock;
using test::QueuedEvents;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Facade = TarnwickAnalyticsManager;

class Analytics : public test::HostTest {
protected:
    Analytics() {
        Server().SetOnline(false);
        TWPlatformSDKManager::GetInstance()->InitializeLeanplum(true, "id", "dev", "live");
        Restart();
    }

    void Restart() {
        // Purging does not erase the stored values: tests expect the level, the attribution token
        // and the transaction ids back after it.
        velisto::VLSUserDefaults::Purge();
        facade = MakeRef<Facade>();
        facade->InitializeInHouseAnalytics("app", PlatForm::Android, velisto::GetSettings().analyticsTrackerUrl);
        facade->InitializeAdjust("token", AnalyticsSDKMode::Production);
        facade->InitializeFBAnalytics("app");
    }

    void Purchase(const std::string& transaction) {
        facade->TrackPurchaseSuccess("coins", "pack.coins_5", "4.99", transaction, "5000", "C", "X", "O", "evt", "hud",
                                     true, true);
    }

    std::vector<std::string> FirstTextsOf(const std::string& method) {
        std::vector<std::string> texts;
        for (const host::Arguments& call : Java().CallsTo(method)) texts.push_back(call.Text(0));
        return texts;
    }

    Ref<Facade> facade;
};

TEST_F(Analytics, PutsEachArgumentInItsField) {
    constexpr auto kAll = TrackingTarget::All;
    Facade& f = *facade;
    // Most arguments below are distinct letters, so two swapped fields show up at once. The check
    // reads just the newest record.
    const auto expect = [](const char* event) { EXPECT_EQ(QueuedEvents().back(), event); };

    f.TrackGUI("a", "b", "c", "d", "e", "f", TrackingTarget::InHouse, "g", "h");
    expect("gui/a/b/c/g/h/d/e/f");
    f.TrackCloseGUI("support", "settings", 1, 2, 3);
    expect("gui/support/close/open_from_settings///1/2/3");
    f.TrackGameEnter("a", "b", "c", "d", "e", "f", "g");
    expect("player_action/session_start/a/b/f/g/c/d/e");
    f.TrackGameLaunch("a", "b", "c");
    expect("game_action/c/launch/a/b////");
    f.TrackBingoGameAction("a", "b", "c", "d", "e", "f", kAll, "g");
    expect("bingo_game_action/a/b/g/c//d/e/f");
    f.TrackSlotsGameAction("a", "b", "c", "d", "e", "f", kAll, "g");
    expect("slot_game_action/a//g/c//d/e/f");
    f.TrackBlackJackGameAction("a", "b", "c", "d", "e", kAll, "f");
    expect("blackjack_game_action/a//f/b//c/d/e");
    f.TrackRouletteGameAction("a", "b", "c", "d", "e", "f", "g", kAll, "h");
    expect("roulette_game_action/a/b/c/d/h/e/f/g");
    f.TrackEconomySource(SourceType::Other, "a", "b", "c", "d", "e", "f", "g", "h");
    expect("economy/source_a/b/e/c/d/f/g/h");
    // A sink type cast from 5 gives an empty second field, and the first text argument then
    // appears in no field.
    f.TrackEconomySink(static_cast<SinkType>(5), "a", "b", "c", "d", "e", "f", "g", "h");
    expect("economy//b/d/c/h/e/f/g");
    f.TrackPrimarySink("a", 9, "b", "c", "d", "e", SinkType::Paid, "f");
    expect("economy/paid_sink_primary/a/9/b/f/c/d/e");
    // The price turns into hundredths, 19.99 into 1999. The product b.c is kept whole, while a
    // successful purchase of pack.coins_5 is recorded as coins_5.
    f.TrackPurchaseFail("a", "b.c", "19.99", "d", "e", "f", "g", "h", "i", false);
    expect("economy/purchase_a/fail/i/b.c/1999/e/f/g");
    f.TrackFUEWin("a", "b", "c", "d", "e", "f", "g");
    expect("sysops/fue_win/b/c/a/d/e/f/g");
    f.TrackFacebookGiftSent("a", 3, "b", "c", "d");
    expect("virality/gift/gift_sent/gift_a/3//b/c/d");
}

TEST_F(Analytics, RecordsNothingForAnExternalTargetOrANamelessStream) {
    facade->TrackGUI("a", "b", "c", "", "", "", TrackingTarget::External);
    facade->TrackScreenShotShare(ScreenShotType::OpenGraph, "", "", "", "");
    EXPECT_THAT(QueuedEvents(), IsEmpty());
}

TEST_F(Analytics, CarriesTheStandingExceptOnStartUpEventsAndKeepsTheLevel) {
    facade->TrackLevelUp(12, 0, "", "", "");
    Restart();
    facade->TrackVIPEvent("", 3, 1500, 20);
    facade->TrackGUI("a", "b", "c", "", "", "");
    facade->TrackForceUpdate();

    // A missing JSON member reads as an empty text, so an event without any standing comes out as
    // just the three joining spaces.
    const auto standing = [](const Json::Value& event) {
        return event["level"].asString() + ' ' + event["vip_tier"].asString() + ' ' +
               event["vip_status_points"].asString() + ' ' + event["vip_reward_points"].asString();
    };
    EXPECT_EQ(standing(test::QueuedEventRecords().at(0)), "12 3 1500 20");
    EXPECT_EQ(standing(test::QueuedEventRecords().at(1)), "   ");
}

TEST_F(Analytics, KeepsARoundIdFromCardSelectionUntilItIsReset) {
    Clock::SetSeconds(500);
    // The external target keeps the selection itself out of the queue, but the call must still set
    // the round id, here made from the clock's 500 seconds.
    facade->TrackCardSelect("", "", "", "", "", "", TrackingTarget::External);
    facade->TrackInhousePlayerAction("a", "", "", "", "", "", "");
    facade->ResetRoundID();
    facade->TrackInhousePlayerAction("a", "", "", "", "", "", "");
    EXPECT_THAT(QueuedEvents(), ElementsAre("player_action/a////_500///", "player_action/a///////"));
}

TEST_F(Analytics, SplitsASinkIntoItsPaidAndFreeShares) {
    // Paid 0 of 100 gives one free record of 100, and 30 gives 30 paid and 70 free. Paid 100 gives
    // one paid record, and 150 is capped at the total of 100. A share of zero gets no record.
    for (const int paid : {0, 30, 100, 150}) facade->TrackEconomySinkWithPaid("c", "", "", 100, paid, "", "", "", "");
    EXPECT_THAT(QueuedEvents(), ElementsAre("economy/free_sink_c//100/////", "economy/paid_sink_c//30/////",
                                            "economy/free_sink_c//70/////", "economy/paid_sink_c//100/////",
                                            "economy/paid_sink_c//100/////"));
}

TEST_F(Analytics, SendsNumberedAttributionEventsOnlyInTheFirstDays) {
    facade->SetAdjustTokens(
        tree::MakeDictionary({{"levelUp7", "L7"}, {"event3_7", "E37"}, {"event4_2", "E42"}, {"event4_3", "E43"}}));
    const auto sink = [&] {
        facade->TrackEconomySink(SinkType::Free, "", "", "", "", "", "", "", "", TrackingTarget{});
    };
    // Each day sends the level token L7. Day 2 adds E37 and day 3 adds E42, while day 4 adds
    // nothing, so E43 stays unused.
    for (const int day : {2, 3, 4}) {
        facade->SetDaysFromJoining(day);
        facade->TrackLevelUp(7, 0, "", "", "");
        sink();
    }
    EXPECT_THAT(FirstTextsOf("TrackEvent"), ElementsAre("L7", "E37", "L7", "E42", "L7"));
    EXPECT_THAT(FirstTextsOf("LogFirebaseEvent"), ElementsAre("event3", "event4"));
}

TEST_F(Analytics, PrefersAStoredAttributionTokenAndIsSilentWithoutOne) {
    facade->StartSession();
    facade->ReinitializeAdjust("other", AnalyticsSDKMode::Unchanged);
    // Unchanged keeps the Production mode set in Restart, which Java receives as 1.
    EXPECT_EQ(Java().CallsTo("StartSession").back().Int(1), 1);
    Restart();
    facade->StartSession();
    facade->ReinitializeAdjust("", AnalyticsSDKMode::Production);
    facade->TrackAdjustEvent("", "direct");

    // The three sessions are the first start, the change of token and the start after the restart,
    // where the stored "other" wins over the token given to InitializeAdjust. Reinitialising
    // without a token starts none.
    EXPECT_THAT(FirstTextsOf("StartSession"), ElementsAre("token", "other", "other"));
    EXPECT_THAT(FirstTextsOf("TrackEvent"), IsEmpty());
}

TEST_F(Analytics, LogsARepeatedTransactionToTheSocialNetworkOnlyOnce) {
    Purchase("T1");
    Restart();
    Purchase("T1");

    // Attribution counts both purchases. The social network sees one, because T1 was remembered
    // across the restart.
    ASSERT_EQ(Java().CallsTo("TrackRevenueWithEvent").size(), 2U);
    EXPECT_FLOAT_EQ(Java().CallsTo("TrackRevenueWithEvent")[1].Float(0), 4.99F);
    EXPECT_EQ(Java().CallsTo("FbLogPurchase").size(), 1U);
    const char* success = "economy/purchase_coins_ooc/success/5000/coins_5/499/C/X/O";
    const char* logged = "economy/fb_purchase_logged/success/5000/coins_5/4.99/C/X/O";
    // The repeat adds a duplicate record, and the logged event still follows it although no second
    // FbLogPurchase call is made.
    EXPECT_THAT(QueuedEvents(),
                ElementsAre(success, logged, success,
                            "sysops/duplicate/duplicate_transactionId/duplicate_transactionId/////", logged));
}

TEST_F(Analytics, RemembersTenTransactionsAndNoneThatTheServerReports) {
    velisto::UserDefaults().setString("not a list", "TWTransactionsIds");
    // Eleven purchases, 0 to 10, pass the limit of ten by one, so the oldest id falls out and 1
    // becomes the oldest kept. The unusable stored value must not get in the way.
    for (int index = 0; index <= 10; ++index) Purchase(std::to_string(index));
    EXPECT_FALSE(facade->FindTransactionId("0"));
    EXPECT_TRUE(facade->FindTransactionId("1"));

    // The purchases above made Java calls of their own, which would fail the two IsEmpty checks
    // below.
    Java().ForgetCalls();
    facade->SetAdjustS2SEnabled(1);
    Purchase("new");
    EXPECT_FALSE(facade->FindTransactionId("new"));
    EXPECT_THAT(Java().CallsTo("TrackRevenueWithEvent"), IsEmpty());
    EXPECT_THAT(Java().CallsTo("FbLogPurchase"), IsEmpty());
}

TEST_F(Analytics, TimesLoadingWithoutTheBackgroundAndHoldsEventsForTheUser) {
    facade->StartSession();
    facade->TrackStartGameLoading();
    Clock::Advance(2s);
    facade->TrackLoginScreenLoading();
    facade->StopSession();
    // These 90 seconds lie between StopSession and StartSession, so loading times leave them out:
    // init_config is reported at 2 + 3 = 5 seconds. The login screen's visit still counts them,
    // from second 2 to second 92, hence the 90 in load_time.
    Clock::Advance(90s);
    facade->StartSession();
    facade->TrackLoginScreenExit();
    Clock::Advance(3s);
    facade->TrackInitConfigLoading();
    EXPECT_FALSE(facade->ReinitializeInHouseAnalyticsWithUser("", "", 77));
    EXPECT_TRUE(facade->ReinitializeInHouseAnalyticsWithUser("u", "", 77));
    facade->TrackUserDataLoadingStart();
    Clock::Advance(1s);
    facade->TrackUserDataLoading();
    // The repeated call adds no record: the expected list has a single user_data_loading, with 6
    // seconds in total and 1 since its start.
    facade->TrackUserDataLoading();
    facade->TrackFBReconnectScreenLoading();
    facade->TrackFinishGameLoading("1500", "320", "0");

    EXPECT_EQ(facade->GetInhouseSessionId(), "u_77");
    // The login screen was shown before the user was known, so its record is held back: it follows
    // init_config and carries 5 seconds, not 2.
    EXPECT_THAT(QueuedEvents(),
                ElementsAre("game_action/session_start///////", "sysops/loading/started_loading//////",
                            "game_action/install///////", "sysops/loading/init_config/5/////",
                            "sysops/loading/login_screen/5/////", "sysops/loading/user_data_loading/6/1////",
                            "sysops/loading/fb_reconnect_screen/6/////",
                            "sysops/loading/loading_complete////1500/320/0",
                            "sysops/loading/load_time/6/90/guest/1500/320/0"));
    EXPECT_EQ(Java().CallsTo("SetUserAttributesCoinAndXP").at(0).Long(1), 320);

    Restart();
    facade->ReinitializeInHouseAnalyticsWithUser("u", "", 78);
    // The install is logged once; session 78 after the restart adds no second game_install.
    EXPECT_THAT(FirstTextsOf("LogCustomEvent"), ElementsAre("game_install", "loading_complete"));
}

// A screen counts only once it was both shown and left in this cycle: one that is still up when loading completes has
// no leaving time, and subtracting the unset time would report minus the date in seconds.
TEST_F(Analytics, CountsOnlyTheScreensThatWereShownAndLeft) {
    struct Visits {
        const char* name;
        bool loginShown, loginLeft, reconnectShown, reconnectLeft;
        const char* loadTime;
    };
    // Every case loads for 4 + 3 + 1 = 8 seconds, the first number after load_time. The second is
    // the time spent on screens: 4 for login, 3 for reconnect, 7 for both.
    const Visits kCases[] = {
        {"no screen", false, false, false, false, "sysops/loading/load_time/8/0/guest///"},
        {"login shown and left", true, true, false, false, "sysops/loading/load_time/8/4/guest///"},
        {"login never left", true, false, false, false, "sysops/loading/load_time/8/0/guest///"},
        {"login left, never shown", false, true, false, false, "sysops/loading/load_time/8/0/guest///"},
        {"reconnect left, login never left", true, false, true, true, "sysops/loading/load_time/8/3/guest///"},
        {"both left", true, true, true, true, "sysops/loading/load_time/8/7/guest///"},
    };
    // Real time must not slip in, or a slow run could turn 8 seconds into 9.
    Clock::SetFrozen(true);
    for (const Visits& visits : kCases) {
        SCOPED_TRACE(visits.name);
        Restart();
        facade->TrackStartGameLoading();
        if (visits.loginShown) facade->TrackLoginScreenLoading();
        Clock::Advance(4s);
        if (visits.loginLeft) facade->TrackLoginScreenExit();
        if (visits.reconnectShown) facade->TrackFBReconnectScreenLoading();
        Clock::Advance(3s);
        if (visits.reconnectLeft) facade->TrackFBReconnectScreenExit();
        Clock::Advance(1s);
        facade->TrackFinishGameLoading("", "", "");
        EXPECT_EQ(QueuedEvents().back(), visits.loadTime);
    }
}

TEST_F(Analytics, ReportsALoadingOfMoreThanAnHour) {
    std::vector<std::string> reports;
    velisto::GetHooks().reportError = [&](const std::string&, const std::string& message, const std::string&) {
        reports.push_back(message);
    };
    for (const auto span : {3600s, 3601s}) {
        // Each start begins the count anew; otherwise the second loading would report 3600 + 3601
        // = 7201.
        facade->TrackStartGameLoading();
        Clock::Advance(span);
        facade->TrackFinishGameLoading("", "", "");
    }
    // The hook refers to the local list of reports, so it must be removed before that list goes
    // out of scope.
    velisto::GetHooks().reportError = nullptr;
    // Exactly an hour is still accepted, so the first loading leaves no report.
    EXPECT_THAT(reports, ElementsAre(testing::StartsWith("Loading Time = 3601,")));
}

TEST_F(Analytics, GivesMarketingTheSocialProfileAfterLoading) {
    Java().Answer("IsLoggedIn", true);
    Java().Answer("GetFirstName", "Ada");
    Java().Answer("GetUserID", "42");
    Java().Answer("GetEmail", "");
    facade->TrackStartGameLoading();
    facade->TrackFinishGameLoading("", "", "");

    // A logged-in player is marked sync_user instead of guest. Profile fields are passed on one by
    // one, and the empty email is left out.
    EXPECT_THAT(QueuedEvents(), Contains("sysops/loading/load_time/0/0/sync_user///"));
    EXPECT_THAT(FirstTextsOf("SetUserFirstName"), ElementsAre("Ada"));
    EXPECT_THAT(FirstTextsOf("SetFacebookID"), ElementsAre("42"));
    EXPECT_THAT(FirstTextsOf("SetUserEmail"), IsEmpty());
}

} // namespace
} // namespace tarnwick
