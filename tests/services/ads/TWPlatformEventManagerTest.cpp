/*
 * Drives the platform event manager through rule tables written as JSON and checks which rule
 * acts, how often and with what effect. Rules enter by the same handler as a server reply; a
 * trigger then updates counts, tests conditions and limits, and records the acting rule's
 * analytics name, which most checks read back. The manager, the sales manager and the user
 * defaults are shared singletons, so a test must replace the rules that arrive at the start only
 * once they are in. Later fixtures cut off the rules service or prepare an out-of-coins sale, and
 * the last tests cover the rewards and popups of watched ads.
 */
#include "services/ads/TWPlatformEventManager.h"

#include "casino/app/SCCGameDelegate.h"
#include "data/player/SunnyUserData.h"
#include "engine/base/Clock.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "server/World.h"
#include "services/ads/RewardedVideoResponseDelegateHandler.h"
#include "services/ads/TWGeneralAdPopup.h"
#include "services/ads/TWGeneralAdWidget.h"
#include "services/ads/TWRewardedAdPopupDelegateManager.h"
#include "services/ads/TWRewardedAdRewardDelegateManager.h"
#include "store/sales/SalesAccess.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWPopupManager.h"

#include <set>

using namespace tarnwick;
using server::Fault;
using velisto::VLSUserDefaults;

namespace {

// The two halves of a rule's address. The rules JSON nests the event under the type, while
// GetRules and the day counter join them with an underscore, as in SlotSpin_SpinCount.
constexpr char kSpin[] = "SlotSpin";
constexpr char kSpinCount[] = "SpinCount";

/// A loaded game whose rules a test replaces; an action "show" of an unknown popup type acts and opens nothing.
class PlatformEventTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        // What the service sends at the start would replace the rules that a test sets.
        ASSERT_TRUE(RunUntil([] { return Events().HasRules() && Events().getEventStatus(); }));
    }

    static TWPlatformEventManager& Events() { return *TWPlatformEventManager::GetInstance(); }

    /// Rules as the service would send them, taken in as its reply is.
    static void Rules(const std::string& json) { Events().HandleServerResponseOnMainThread(Tree(json)); }

    /// A rule of the spin count that acts without a popup, under its analytics name.
    static std::string Rule(const std::string& name, const std::string& action = "", const std::string& extra = "") {
        // The action text is spliced in before the brace that closes triggerAction, and the extra
        // text after it, inside the rule itself. Both must therefore begin with a comma: repeat
        // limits and cooldownTime go into the first, triggerCondition into the second.
        return R"({"triggerEvent":"SpinCount","triggerAction":{"perform":"show","action":"popup","type":"none",)"
               R"("analyticsName":")" +
               name + "\"" + action + "}" + extra + "}";
    }

    // The rules argument becomes the body of a JSON array, so several rules are passed joined by
    // commas, and their order there is the order in which they are tried.
    static std::string SpinRules(const std::string& rules, const std::string& type = kSpin) {
        return "{\"" + type + R"(":{"SpinCount":[)" + rules + "]}}";
    }

    /// For each spin, the first letter of the action that it performed, or "-".
    static std::string Spins(int count, const std::string& type = kSpin) {
        std::string trace;
        for (int spin = 0; spin < count; ++spin) {
            // The placeholder wipes the name left by the spin before, so a letter in the trace can
            // only come from a rule that acted on this spin.
            Events().setEventAnalyticsName("-");
            // False as the last argument lets the action run within the call, which then returns
            // whether it was performed. With true the action would be put off and the call would
            // return false.
            const bool performed = Events().TriggerGameEvent(type, kSpinCount, false);
            trace += performed ? Events().getEventAnalyticsName().substr(0, 1) : "-";
        }
        return trace;
    }

    static std::int64_t Now() { return whitelabel::PlayerService().GetCurrentServerTime(); }

    // Replaces the whole stored counter, so counts kept for other events are gone afterwards.
    // Without a key only the start of the window is stored. Start and counts are both held as
    // strings.
    static void SetDayCounter(std::int64_t start, const std::string& key = "", int count = 0) {
        EngineDictionary* counter = EngineDictionary::Create();
        counter->Set(TWPlatformEventManager::kDayStartKey, velisto::VLSString::createWithLongLong(start));
        if (!key.empty()) counter->Set(key, velisto::VLSString::createWithInt(count));
        VLSUserDefaults::standardUserDefaults()->setEngineObject(counter, TWPlatformEventManager::kDayCounterKey);
    }

    std::vector<std::string> TrackedErrors() { return Server().GetTracked("errors"); }

    int ErrorsMentioning(const std::string& text) {
        // Each comparison adds 0 or 1, so an error that holds the text twice still counts once.
        int count = 0;
        for (const std::string& item : TrackedErrors()) count += item.find(text) != std::string::npos;
        return count;
    }
};

TEST_F(PlatformEventTest, TheRulesOfAKeyTakeTurnsAsTheirCountsAndConditionsAllow) {
    struct Row {
        const char* what;
        std::string rules;
        int spins;
        const char* trace;
    };
    // Conditions look at the number of the spin, counted from 1: MOD 3 acts on spins 3, 6 and 9,
    // and isGreaterThan 5 first acts on spin 6. With two rules limited to one action each, the
    // first takes spin 1, the second spin 2, and spins 3 and 4 find both used up. A condition that
    // is unknown or not an object refuses its rule, whereas a rule for another trigger event is
    // passed over and the next one is tried.
    const Row kRows[] = {
        {"no limit", Rule("a"), 4, "aaaa"},
        {"two a session", Rule("a", R"(,"repeatCountPerSession":2)"), 4, "aa--"},
        {"two rules of one each",
         Rule("a", R"(,"repeatCountPerSession":1)") + "," + Rule("b", R"(,"repeatCountPerSession":1)"), 4, "ab--"},
        {"every third", Rule("a", "", R"(,"triggerCondition":{"condition":"MOD","count":3})"), 9, "--a--a--a"},
        {"after five", Rule("a", "", R"(,"triggerCondition":{"condition":"isGreaterThan","count":5})"), 7, "-----aa"},
        {"exactly the second", Rule("a", "", R"(,"triggerCondition":{"condition":"isEqualTo","count":2})"), 4, "-a--"},
        {"below three", Rule("a", "", R"(,"triggerCondition":{"condition":"isLessThan","count":3})"), 4, "aa--"},
        {"an unknown condition", Rule("a", "", R"(,"triggerCondition":{"condition":"odd","count":1})"), 3, "---"},
        {"a condition of the wrong type", Rule("a", "", R"(,"triggerCondition":"MOD")"), 3, "---"},
        {"another trigger event first", R"({"triggerEvent":"Other"},)" + Rule("a"), 2, "aa"},
        {"no action at all", R"({"triggerEvent":"SpinCount"})", 2, "--"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        // A type of its own, as the local counts of a type last for the run outside games.
        const std::string type = std::string("Spin ") + row.what;
        Rules(SpinRules(row.rules, type));
        EXPECT_EQ(Spins(row.spins, type), row.trace);
    }
}

TEST_F(PlatformEventTest, TheDayLimitStopsARuleAndTellsTheDashboardWhenItAsks) {
    Rules(SpinRules(Rule("a", R"(,"repeatCountPerDay":2)")));
    // The stored count already equals the limit of 2, so the very first spin is refused. That
    // refusal alone does not raise the flag for the reached limit.
    SetDayCounter(Now(), "SlotSpin_SpinCount", 2);
    EXPECT_EQ(Spins(1), "-");
    EXPECT_FALSE(Events().getMaxLimitReached());

    // The event is now marked true in the status table, nested by type and event like the rules.
    // The same refusal then raises the flag.
    Events().setEventStatus(Tree(R"({"SlotSpin":{"SpinCount":true}})"));
    EXPECT_EQ(Spins(1), "-");
    EXPECT_TRUE(Events().getMaxLimitReached());

    // One below the limit the rule may act again, and the flag raised by the previous spin must be
    // lowered with it.
    SetDayCounter(Now(), "SlotSpin_SpinCount", 1);
    EXPECT_EQ(Spins(1), "a");
    EXPECT_FALSE(Events().getMaxLimitReached());
}

TEST_F(PlatformEventTest, TheDayWindowStartsAfreshAfterAWholeDay) {
    struct Row {
        const char* what;
        std::int64_t age;
        bool stored;
        bool reset;
    };
    // A window is over once its age reaches 86,400 seconds, that boundary included. The row just
    // below it keeps a minute of slack, so that time passing during the test cannot carry it over.
    // The last row stores no counter, and its window has to begin at the check.
    const Row kRows[] = {{"a minute short", 86'400 - 60, true, false},
                         {"a whole day", 86'400, true, true},
                         {"forty days", 40 * 86'400, true, true},
                         {"never begun", 0, false, true}};
    VLSUserDefaults& defaults = *VLSUserDefaults::standardUserDefaults();
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        // The rows share the stored defaults; without this the last row would find the counter of
        // the one before it.
        defaults.RemoveObjectForKey(TWPlatformEventManager::kDayCounterKey);
        if (row.stored) SetDayCounter(Now() - row.age, "OOCMoment_OOCFirstFlow", 3);
        // The count of rewarded videos lives outside the day counter but follows the same window,
        // so it returns to 0 on a reset and stays at 4 otherwise.
        defaults.setInt(4, TWPlatformEventManager::kRewardedVideoPlayCountKey);
        // Read before the check runs, because a reset stores the moment of the check as the new
        // start. The comparison below allows one second for the clock ticking over in between.
        const std::int64_t checked = Now();
        Deliver(TWPlatformEventManager::kCheckAndResetEventCount);
        EXPECT_EQ(defaults.getInt(TWPlatformEventManager::kRewardedVideoPlayCountKey), row.reset ? 0 : 4);
        EXPECT_EQ(Events().GetEventTriggerCountForDay("OOCMoment_OOCFirstFlow"), row.reset ? 0 : 3);
        const EngineObject* counter = defaults.getEngineObject(TWPlatformEventManager::kDayCounterKey);
        // A window that still runs keeps its old start: for the first row that is the time of the
        // check less 86,340 seconds. Moving it at each check would mean that the window never
        // ends.
        EXPECT_NEAR(tree::Int64(counter, TWPlatformEventManager::kDayStartKey), row.reset ? checked : checked - row.age,
                    1);
    }

    // A window without its start is left alone, and counts on.
    defaults.setEngineObject(Tree(R"({"OOCMoment_OOCFirstFlow":"1"})"), TWPlatformEventManager::kDayCounterKey);
    Deliver(TWPlatformEventManager::kCheckAndResetEventCount);
    // The current event's name selects the day count that the update raises. The stored text "1"
    // is read as a number and becomes 2, which shows that the check before did not clear it.
    Events().setCurrentEventName("OOCMoment_OOCFirstFlow");
    Events().UpdateCurrentEventTriggerCount();
    EXPECT_EQ(Events().GetEventTriggerCountForDay("OOCMoment_OOCFirstFlow"), 2);
}

TEST_F(PlatformEventTest, WhileTheCooldownRunsNoEventCountsOrActs) {
    // The condition acts on even counts only, so the trace also reveals whether spins during the
    // cooldown were counted.
    Rules(SpinRules(Rule("a", R"(,"cooldownTime":60)", R"(,"triggerCondition":{"condition":"MOD","count":2})")));
    EXPECT_EQ(Spins(2), "-a");
    Events().EnableCooldownTimer();
    // These three spins are refused before they are counted, so the count stays at 2.
    EXPECT_EQ(Spins(3), "---");
    EXPECT_EQ(Events().GetTriggerCount(kSpinCount, kSpin), 2);

    // The cooldown is over at exactly its 60 seconds, not a second later.
    engine::Clock::Advance(std::chrono::seconds(60));
    // Counting goes on from 2, so these spins are numbers 3 and 4 and the second one acts. Had the
    // three refused spins counted, these would be 6 and 7 and the trace would read "a-".
    EXPECT_EQ(Spins(2), "-a");
    EXPECT_EQ(Events().GetTriggerCount(kSpinCount, kSpin), 4);

    // Leaving a game ends the cooldown at once.
    Events().EnableCooldownTimer();
    EXPECT_FALSE(Events().CooldownTimeExpired());
    Events().TriggerGameExit("Slots");
    EXPECT_TRUE(Events().CooldownTimeExpired());
}

TEST_F(PlatformEventTest, ADelayedActionRunsOnceThirtyFramesLaterEvenWhenTheRulesAreReplacedMeanwhile) {
    Rules(SpinRules(Rule("a")));
    // The delayed form only keeps the action and its rule for later. It returns false because
    // nothing has been performed yet.
    EXPECT_FALSE(Events().TriggerGameEvent(kSpin, kSpinCount, true));
    Events().setEventAnalyticsName("-");
    // The table that the waiting action came from is replaced here, so the manager must hold the
    // action and its rule by itself until they are used.
    Rules(SpinRules(Rule("b")));
    // Twenty frames fall short of the thirty that the action waits, and the fifteen after them
    // carry the total to 35, past the mark.
    Frames(20);
    EXPECT_EQ(Events().getEventAnalyticsName(), "-");
    Frames(15);
    EXPECT_EQ(Events().getEventAnalyticsName(), "a");
    // The kept action is released once it has run; left in place it could run a second time.
    EXPECT_EQ(Events().getActionToTrigger(), nullptr);

    // The rule that acted is held too: taking its action back touches that record, not the new rules.
    Events().HandleActionCancelled();
    EXPECT_EQ(TWPlatformEventManager::GetActionTriggerCountForEvent(Events().getCurrentEventDetails()), 0);
    EXPECT_FALSE(TWPlatformEventManager::CheckForActionAlreadyPerformed(Events().getCurrentEventDetails()));
    // Rule b has taken the place of rule a under the same key. Its count is still 0, as neither
    // the late action nor its cancellation was booked on it.
    EXPECT_EQ(TWPlatformEventManager::GetActionTriggerCountForEvent(
                  tree::Dictionary(tree::At(Events().GetRules("SlotSpin_SpinCount"), 0))),
              0);
}

TEST_F(PlatformEventTest, LeavingAGameClearsTheMarksAndCountsOfWhatActedInIt) {
    // The condition holds only while the spin count is 1, so a second action is possible only
    // after the count has been dropped. The session limit of 0 does not keep the rule from acting.
    Rules(R"({"SlotSpin":{"SpinCount":[)" +
          Rule("a", R"(,"repeatCountPerSession":0)", R"(,"triggerCondition":{"condition":"isEqualTo","count":1})") +
          R"(]},"GameEnter":{"Slots":[{"triggerEvent":"Slots","triggerAction":{"perform":"show"}}]}})");
    Events().TriggerGameEnter("Slots");
    ASSERT_TRUE(Events().IsInGameSession());
    // The first spin counts 1 and acts, the second counts 2 and fails the condition.
    EXPECT_EQ(Spins(2), "a-");
    Events().TriggerGameExit("Slots");
    EXPECT_EQ(Events().GetTriggerCount(kSpinCount, kSpin), 0);
    // The type stays among the session's types, so every later action drops its counts afresh.
    Events().TriggerGameEnter("Slots");
    // The first spin counts 1 and acts, and that action drops the count to 0. The second spin
    // therefore counts 1 again and acts too, where the first game gave "a-".
    EXPECT_EQ(Spins(2), "aa");
}

TEST_F(PlatformEventTest, TheFileOfTheDevelopmentServerGivesARuleForEveryCoinMomentAndTheDayCaps) {
    for (const char* key :
         {"OOCMoment_OOCFirstFlow", "OOCMoment_SaleSubsequentFlow", "LOCMoment_LOCFirstFlow",
          "Subscription_ooclocmoment", "Subscription_SubscriptionBeforeNps", "Subscription_SubscriptionAfterNps"}) {
        EXPECT_EQ(tree::Count(Events().GetRules(key)), 1) << key;
    }
    EXPECT_EQ(Events().GetRewardedVideoCapForDay(), 5);
    EXPECT_EQ(Events().GetSurveyMaxLimit(), 2);
    EXPECT_EQ(Events().GetInhouseAdCapForDay(), 3);
    // The server's file names no video links, and asking for a random one must then give an empty
    // string instead of picking from an empty list.
    EXPECT_EQ(Events().getYoutubeLinks(), nullptr);
    EXPECT_EQ(Events().GetRandomYoutubeURL(), "");
    // Starting the game is enough to store the beginning of the day window; nothing in this test
    // asks for the check itself.
    EXPECT_TRUE(
        tree::Has(VLSUserDefaults::standardUserDefaults()->getEngineObject(TWPlatformEventManager::kDayCounterKey),
                  TWPlatformEventManager::kDayStartKey));
}

TEST_F(PlatformEventTest, MalformedRulesRepliesAreReportedAndAnObjectReplacesTheTable) {
    // An array is no rule table. The reply is reported and thrown away, and the rules already held
    // stay in force.
    Server().AnswerRaw("/getAllUserEvents", {R"(["not", "rules"])"});
    Events().FetchEventsFromServer();
    ASSERT_TRUE(RunUntil([&] { return ErrorsMentioning("TWPlatformEventManager:DataCorrupted") == 1; }));
    EXPECT_TRUE(Events().GetRules("OOCMoment_OOCFirstFlow"));

    // This reply is an object, so it does replace the table, though nothing in it is usable: a
    // string stands where a list of rules belongs, and a number where a type's events belong. The
    // manager ends up with no rules at all.
    Server().AnswerRaw("/getAllUserEvents", {R"({"OOCMoment":{"OOCFirstFlow":"x"},"Odd":1})"});
    Events().FetchEventsFromServer();
    ASSERT_TRUE(RunUntil([&] { return ErrorsMentioning("TWPlatformEventManager:NullDictReceived") == 1; }));
    EXPECT_FALSE(Events().HasRules());
    EXPECT_EQ(ErrorsMentioning("Event : OOCMoment"), 1);
}

/// The events service cannot be reached for the rules from the start.
class UnreachableRulesTest : public PlatformEventTest {
protected:
    void SetUp() override {
        // The fault has to be in place before the game loads, because the first request for the
        // rules goes out during loading.
        Server().AddFault(Fault::Fail, "/getAllUserEvents", server::DevServer::kAlways);
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the rules never come, so their wait is passed over.
        AppGameTest::SetUp();
    }
};

TEST_F(UnreachableRulesTest, TheRulesAreAskedForThreeTimesInAllThenReportedOnceAndPlayGoesOn) {
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("/getAllUserEvents") >= 1; }));
    // A finished spin is what prompts another attempt. Waiting for the running request first keeps
    // a spin from falling into a fetch that is still under way, and eight spins offer far more
    // chances than the two retries that are allowed.
    for (int spin = 0; spin < 8; ++spin) {
        ASSERT_TRUE(RunUntil([] { return !Events().IsFetchingUserEvents(); }));
        Events().TriggerSpinComplete();
    }
    ASSERT_TRUE(RunUntil([] { return !Events().IsFetchingUserEvents(); }));
    // One request from loading and two after spins make three; the remaining spins ask for
    // nothing.
    EXPECT_EQ(Server().CountRequests("/getAllUserEvents"), 3);
    ASSERT_TRUE(RunUntil([&] { return ErrorsMentioning("User event retry reached maximum count") >= 1; }));
    // Gives a second report sixty frames in which to show up before the count is checked.
    Frames(60);
    EXPECT_EQ(ErrorsMentioning("User event retry reached maximum count"), 1);
    EXPECT_FALSE(Events().HasRules());

    // Without rules no moment may stay open, since no popup would come to end it.
    Events().TriggerOOC("main_lobby");
    EXPECT_FALSE(TWSalesManager::GetInstance()->getIsOOCMoment());
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
}

TEST_F(PlatformEventTest, EventsAndAttributesAreWrittenToTheService) {
    // Three calls make two requests: an empty parameter is still sent, but an event without a name
    // is not.
    Events().TriggerGameEventToServer("PopupOpen", "Settings");
    Events().TriggerGameEventToServer("GameLaunch", "");
    Events().TriggerGameEventToServer("", "Settings");
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("/triggerEvent") == 2; }));
    Json::Value stored;
    Server().WithWorld([&](server::World& world) { stored = world.store.Get("userEvents", whitelabel::PlayerKey()); });
    ASSERT_EQ(stored.size(), 2u);
    // The two travel side by side, and may arrive in either order.
    std::set<std::string> kept;
    for (const Json::Value& event : stored) {
        // An event sent with an empty parameter is stored without that member, so the kept text is
        // "PopupOpen/Settings" for one and plain "GameLaunch" for the other.
        kept.insert(event["event"].asString() +
                    (event.isMember("parameter") ? "/" + event["parameter"].asString() : ""));
    }
    EXPECT_EQ(kept, (std::set<std::string>{"GameLaunch", "PopupOpen/Settings"}));

    // Stored attributes may change the rules, which are fetched again.
    const int fetches = Server().CountRequests("/getAllUserEvents");
    // The name carries a letter outside ASCII and quotation marks, which must survive both the
    // writing of the request and its parsing on the server.
    Events().SetUserAttribute(Tree(R"({"level":"12","name":"Zo\u00eb \"Z\""})"));
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("/getAllUserEvents") == fetches + 1; }));
    Server().WithWorld(
        [&](server::World& world) { stored = world.store.Get("userAttributes", whitelabel::PlayerKey()); });
    // The service keeps each attribute wrapped in an object that names its type, so the text sits
    // under "S".
    EXPECT_EQ(stored["name"]["S"].asString(), "Zoë \"Z\"");
}

} // namespace

namespace {

/// The spring sale of the server's data offered as the out-of-coins sale, and no other sale.
class OutOfCoinsTest : public PlatformEventTest {
protected:
    void SetUp() override {
        // The spring sale stands in for the sample data's own out-of-coins deal, so that the plain sale popup opens.
        Server().WithWorld([](server::World& world) {
            // A reference into the server's data: the assignment at the end of the block changes
            // what the game will be sent. The sales to keep are gathered in a separate array, so
            // the list is not altered while it is being walked.
            Json::Value& sales = world.data.File("sales")["sales"];
            Json::Value kept(Json::arrayValue);
            for (const Json::Value& sale : sales) {
                if (sale["tag"] != "ooc") kept.append(sale);
            }
            kept[0]["tag"] = "ooc";
            sales = kept;
        });
        // The game loads its sales in here, so the server's data must have been changed before
        // this call.
        PlatformEventTest::SetUp();
        ASSERT_TRUE(RunUntil([] { return Sales().GetTaggedSaleActiveStatus("ooc"); }));
        Play("wait screen main_lobby\ndismiss");
    }

    /// How the placements end an out-of-coins moment.
    static void RunOutOfCoins() { App().LoadPopup("OOCPopup"); }
};

TEST_F(OutOfCoinsTest, RunningOutOfCoinsOpensTheOutOfCoinsSaleAndAfterABetTheSubsequentFlowFollows) {
    // With the other tagged sales inactive, only the out-of-coins sale can answer the moment.
    for (const char* tag : {"subscription", "nps", "sale"}) EXPECT_FALSE(Sales().GetTaggedSaleActiveStatus(tag));
    EXPECT_EQ(Sales().getSaleCartType(), "");

    RunOutOfCoins();
    EXPECT_EQ(Events().getCurrentEventName(), "OOCMoment_OOCFirstFlow");
    EXPECT_EQ(Events().getOOCEventAnalyticsName(), "main_lobby");
    Play("wait popup TWSalePopup");
    // Opening the popup stamps the sale, so the time moves away from 0.
    EXPECT_NE(Sales().GetTaggedSale("ooc")->openedAt, 0);
    EXPECT_TRUE(Sales().getIsOOCMoment());
    // A second moment while the sale is up is no new moment.
    Events().setCurrentEventName("-");
    RunOutOfCoins();
    EXPECT_EQ(Events().getCurrentEventName(), "-");

    Play("dismiss\nwait popup none");
    EXPECT_FALSE(Sales().getIsOOCMoment());
    // A bet after the sale has been shown is what arms the subsequent flow; the next moment then
    // raises SaleSubsequentFlow instead of OOCFirstFlow.
    Events().HandleGameSink(500);
    EXPECT_TRUE(Sales().getSubsequentOOCFlowEnabled());
    RunOutOfCoins();
    EXPECT_EQ(Events().getCurrentEventName(), "OOCMoment_SaleSubsequentFlow");
    Play("wait popup TWSalePopup");
}

TEST_F(OutOfCoinsTest, AMomentWhoseRuleOpensNothingEndsSoThatTheNextOneCanStart) {
    // The rule says "show" but names nothing to show, so no popup will ever close and end the
    // moment. The manager has to end it by itself.
    Rules(R"({"OOCMoment":{"OOCFirstFlow":[{"triggerEvent":"OOCFirstFlow","triggerAction":{"perform":"show"}}]}})");
    RunOutOfCoins();
    EXPECT_EQ(Events().getCurrentEventName(), "OOCMoment_OOCFirstFlow");
    EXPECT_FALSE(Sales().getIsOOCMoment());
    // The placeholder proves that the second run raises the event anew; otherwise the name left by
    // the first run would satisfy the check.
    Events().setCurrentEventName("-");
    RunOutOfCoins();
    EXPECT_EQ(Events().getCurrentEventName(), "OOCMoment_OOCFirstFlow");

    // A low-on-coins tip tests no rule, and ends a low-on-coins moment left on.
    Sales().setIsLOCMoment(true);
    App().LoadPopup("LOCPopup");
    EXPECT_FALSE(Sales().getIsLOCMoment());
}

TEST_F(OutOfCoinsTest, ASubscriptionRuleThatAnswersWithTheSaleChainDoesNotAskItselfAgain) {
    // The "ooc" sale doubles as the subscription sale here.
    Sales().getTaggedSales()->Set("subscription", Sales().GetTaggedSale("ooc"));
    ASSERT_TRUE(Sales().GetTaggedSaleActiveStatus("subscription"));
    // The percent sign stands for the event name. A rule is considered only when its triggerEvent
    // matches the event raised, so each copy needs its own name.
    const std::string chain = R"([{"triggerEvent":"%","triggerAction":{"perform":"SALE","action":"sale"}}])";
    auto rule = [&](const std::string& event) {
        std::string text = chain;
        text.replace(text.find('%'), 1, event);
        return text;
    };
    // Both events answer with the sale chain. The first moment enters the chain, which finds the
    // subscription sale and raises Subscription_ooclocmoment; that rule points at the chain once
    // more, and this time the sale must open instead of the event being raised again without end.
    Rules(R"({"OOCMoment":{"OOCFirstFlow":)" + rule("OOCFirstFlow") + R"(},"Subscription":{"ooclocmoment":)" +
          rule("ooclocmoment") + "}}");
    RunOutOfCoins();
    EXPECT_EQ(Events().getCurrentEventName(), "Subscription_ooclocmoment");
    EXPECT_TRUE(Sales().getIsSubscriptionSaleTriggered());
    Play("wait popup TWSalePopup");
}

} // namespace

namespace {

TEST_F(OutOfCoinsTest, TheSubscriptionPopupOfARuleOpensOnlyASubscriptionSaleThatExistsForAPlayerWithout) {
    // True means only that a rule was found and acted on. Whether a sale opened has to be read
    // from the sales manager.
    ASSERT_TRUE(Events().TriggerEvent("Subscription", "SubscriptionBeforeNps"));
    EXPECT_FALSE(Sales().getIsSubscriptionSaleTriggered()) << "no subscription sale";

    Sales().getTaggedSales()->Set("subscription", Sales().GetTaggedSale("ooc"));
    // The parameter is itself a JSON text, with the status nested under the platform. An active
    // status keeps the popup shut even though the sale now exists.
    Record().getParameters()->Set("isSubscriptionActive",
                                  velisto::VLSString::createWithString(R"({"android":{"status":true}})"));
    ASSERT_TRUE(Events().TriggerEvent("Subscription", "SubscriptionAfterNps"));
    EXPECT_FALSE(Sales().getIsSubscriptionSaleTriggered()) << "already subscribed";

    // A text that does not parse counts as no subscription, so the sale may open.
    Record().getParameters()->Set("isSubscriptionActive", velisto::VLSString::createWithString("not json"));
    Events().ClearAllEvents();
    Rules(R"({"Subscription":{"SubscriptionAfterNps":[{"triggerEvent":"SubscriptionAfterNps","triggerAction":)"
          R"({"perform":"show","action":"popup","type":"SubscriptionPopup","analyticsName":"sub_a"}}]}})");
    ASSERT_TRUE(Events().TriggerEvent("Subscription", "SubscriptionAfterNps"));
    EXPECT_TRUE(Sales().getIsSubscriptionSaleTriggered());
    EXPECT_EQ(Sales().getSubscriptionSaleAnalyticsName(), "sub_a");
    // The event was triggered twice in this test, yet the day count is 1: the attempt refused for
    // the subscribed player has left nothing in it.
    EXPECT_EQ(Events().GetEventTriggerCountForDay("Subscription_SubscriptionAfterNps"), 1);
    Play("wait popup TWSalePopup");
}

} // namespace

namespace {

TEST_F(PlatformEventTest, AWatchAdRewardIsPaidOnceBetweenContinueAndCloseAndItsCoinsCountAsPaid) {
    // The balances are read only after loading has been saved, so that nothing still pending
    // shifts them.
    Play("wait screen main_lobby\ndismiss\nwait saved");
    const std::int64_t coins = whitelabel::Casino().GetPrimaryCurrency();
    const std::int64_t xp = whitelabel::Casino().GetXP();
    // Adding 0 leaves the total of paid coins as it is and returns it, which makes the call a
    // plain read.
    const std::int64_t paid = whitelabel::PlayerRecord().AddPaidCoins(0);
    // Declared ahead of both reward delegates, so it is destroyed after them; they are given its
    // address.
    RewardedVideoResponseDelegateHandler handler;
    const auto reward =
        MakeRef<TWRewardedAdRewardDelegateManager>(&handler, Tree(R"({"rewards":{"coin":"500","Xp":20,"gem":3}})"));
    // Three ways out of the popup are taken in turn on one delegate. The first pays and marks the
    // reward as granted, and the other two must find that mark. The coins come as text and the
    // experience as a number, and both are read.
    reward->ContinueBtnClicked(100, 200);
    reward->CloseBtnClicked(100, 200);
    reward->ShowAdtimedOut();
    EXPECT_EQ(whitelabel::Casino().GetPrimaryCurrency(), coins + 500);
    EXPECT_EQ(whitelabel::Casino().GetXP(), xp + 20);
    EXPECT_EQ(whitelabel::PlayerRecord().AddPaidCoins(0), paid + 500);
    Play("wait saved\nexpect server.coins coins");

    // Without rewards nothing is paid, and the response delegate still hears of it.
    const auto empty = MakeRef<TWRewardedAdRewardDelegateManager>(&handler, Tree("{}"));
    empty->CloseBtnClicked(0, 0);
    // The mark is set even when there was nothing to pay, so it tells that the reward was dealt
    // with, not that coins moved.
    EXPECT_TRUE(empty->HasGranted());
    EXPECT_EQ(whitelabel::Casino().GetPrimaryCurrency(), coins + 500);
}

TEST_F(PlatformEventTest, ClosingAWatchAdPopupTakesItsActionBackAndStartsTheCooldown) {
    // A session limit of 1 is used up by a single action, so the rule can act twice only if the
    // first action is taken back.
    Rules(SpinRules(Rule("a", R"(,"cooldownTime":30,"repeatCountPerSession":1)")));
    EXPECT_EQ(Spins(1), "a");
    TWRewardedAdPopupDelegateManager popup;
    popup.ViewLoaded();
    // Closing cancels the action, which resets the rule's count and its mark, and then starts the
    // rule's 30 second cooldown. The next spin is refused by that cooldown, not by the session
    // limit.
    popup.CloseBtnClicked(0, 0);
    EXPECT_EQ(TWPlatformEventManager::GetActionTriggerCountForEvent(Events().getCurrentEventDetails()), 0);
    EXPECT_FALSE(TWPlatformEventManager::CheckForActionAlreadyPerformed(Events().getCurrentEventDetails()));
    EXPECT_FALSE(Events().CooldownTimeExpired());
    EXPECT_EQ(Spins(1), "-");
    engine::Clock::Advance(std::chrono::seconds(30));
    EXPECT_EQ(Spins(1), "a") << "its session count was given back";
}

} // namespace

namespace {

TEST_F(PlatformEventTest, ARewardPopupPaysItsCoinsAndXpOnceForCollectAndTheBackKey) {
    Play("wait screen main_lobby\ndismiss\nwait saved");
    const std::int64_t coins = whitelabel::Casino().GetPrimaryCurrency();
    const std::int64_t xp = whitelabel::Casino().GetXP();
    EngineDictionary* data = Tree(R"({"rewards":{"coin":500,"Xp":20}})");
    const auto reward = MakeRef<TWRewardedAdRewardDelegateManager>(Events().getRewardedAdResponseDelegate(), data);
    const auto popup = MakeRef<velisto::TWGeneralAdPopup>(data, reward.Get(), TWGeneralAdWidget::RewardPopup);
    // The constructor was given only a bare pointer, so the popup is handed the counted reference
    // as well, which keeps the delegate alive for as long as the popup may call it.
    popup->KeepActionDelegate(reward);
    TWPopupManager::GetInstance()->AddPopup(popup.Get(), true);
    // The back key follows the tap at once, while the popup is still closing, so both reach the
    // same reward and only one may pay it.
    Play("wait ready Collect\ntap Collect\nback\nwait popup none\nwait saved\nexpect server.coins coins");
    EXPECT_EQ(whitelabel::Casino().GetPrimaryCurrency(), coins + 500);
    EXPECT_EQ(whitelabel::Casino().GetXP(), xp + 20);
}

} // namespace
