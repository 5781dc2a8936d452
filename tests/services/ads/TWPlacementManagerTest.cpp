/*
 * Tests the engine that decides from a sheet of placements which popup to ask for at which moment.
 * Activate rows put an action on the active list, Trigger rows check that list when an event is
 * notified, and a match passes on to rows conditioned on that action, which ask the delegate for a
 * popup and raise its counts. Some tests run this whole chain through Start and Notify, others put
 * a single condition to the engine through Holds. The engine is a shared instance and is purged
 * between starts, while counts and sessions live on in the user defaults.
 */
#include "services/ads/TWPlacementManager.h"

#include "core/FeatureDelegates.h"
#include "data/config/TWPlacementsVO.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "services/ads/TWPlacementObject.h"
#include "services/device/TWGenericUtils.h"
#include "tests/support/UtilityTest.h"

#include <chrono>

namespace velisto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t kDay = 86400;
// In seconds, like the length of a day above. One test multiplies it by a thousand to give the
// same date in milliseconds.
constexpr std::int64_t kJoined = 1'700'000'000;

// Keeps repeats, so the size of the list is the number of popups asked for.
class PopupRecorder : public TWPlacementDelegateHandler {
public:
    void LoadPopup(const std::string& name) override { popups.push_back(name); }
    std::vector<std::string> popups;
};

/// The engine on a loaded game, with the sheet of each test and a delegate that records the popups asked for.
class Placements : public test::UtilityTest {
protected:
    // Writes the dates after the base has set up the game, because they go into the player's
    // record.
    void SetUp() override {
        UtilityTest::SetUp();
        SetDay(0);
    }
    // The engine outlives a fixture, so without this the next test would begin with this one's
    // placements and active actions.
    void TearDown() override { TWPlacementManager::Purge(); }

    // Fetched anew on each use, because Start purges the instance; do not keep the reference
    // across a Start.
    static TWPlacementManager& Engine() { return *TWPlacementManager::GetInstance(); }

    /// The player joined at `kJoined` and last logged in `day` days later.
    static void SetDay(std::int64_t day, const std::string& joined = std::to_string(kJoined)) {
        // Both dates are stored as text. The tests here call this before Start, so the engine
        // meets the new dates when it initialises.
        EngineDictionary* parameters = Record().getParameters();
        parameters->Set("joiningDate", EngineString::Create(joined));
        parameters->Set("lastLogin", EngineString::Create(std::to_string(kJoined + day * kDay)));
    }

    /// A game start: a fresh engine over the sheet, activated as the game delegate does it.
    void Start(const std::string& rows) {
        // The order matters: the old engine goes first, the sheet has to be in place before the
        // new one reads it, and the delegate is set before activation. The purge leaves the user
        // defaults alone, which is how a second Start on the same day counts as a second session.
        TWPlacementManager::Purge();
        SetSheet("placements", rows);
        Engine().Initialize();
        Engine().setDelegateHandler(recorder.Get());
        Engine().ActivateAllPlacementsFor("LoadingComplete");
    }

    void Notify(const std::string& name, std::int64_t amount = 0, float winFactor = 0) {
        // The reference keeps the trigger alive for the length of the call, as the engine is given
        // only a plain pointer.
        const auto trigger = MakeRef<TWPlacementObject>(name);
        trigger->amount = amount;
        trigger->winFactor = winFactor;
        Engine().NotifyEventTriggerToPlacementManager(trigger.Get());
    }

    /// One placement with one condition set, for testing codes one at a time.
    static Ref<TWPlacementsVO> Placement(const std::string& set, const std::string& actionName = "Offer") {
        // The text is pasted into the condition array as it stands, so two sets separated by a
        // comma make a placement with two alternatives. The trigger type is neither Activate nor
        // Trigger, as the placement is handed straight to the engine and not found through an
        // event.
        return tarnwick::TWBasicVO::Build<TWPlacementsVO>(
            Tree(R"({"triggerType": "Other", "enabled": true, "actionName": ")" + actionName + R"(", "condition": [)" +
                 set + "]}"));
    }

    // Evaluating is not free of effects: codes such as TPN and UDISC change the engine while they
    // are checked, and that change outlasts the call. The name plays the part of the notified
    // event, so the condition TA with Moment holds by default.
    bool Holds(const std::string& set, TWPlacementObject* trigger = nullptr, const std::string& name = "Moment") {
        return Engine().GetPlacementStatus(Placement(set).Get(), name, trigger);
    }

    // The engine gets the bare pointer, and this reference keeps the recorder alive through
    // repeated starts.
    const Ref<PopupRecorder> recorder = MakeRef<PopupRecorder>();
};

// A chain of three rows. The first puts the action on the active list from day 1 on, the second
// checks the list on a return to the lobby, and the third asks for the popup, at most once a day
// through DISCPD and at most twice in all through LTT.
constexpr const char* kRateUsChain = R"([
    {"triggerType": "Activate", "enabled": true, "actionType": "AddToAL", "actionName": "RateUsPopup",
     "condition": [{"DO": "1"}]},
    {"triggerType": "Trigger", "enabled": true, "actionType": "CheckAL", "actionName": "RateUsPopup",
     "condition": [{"TA": "ReturnLobby"}]},
    {"triggerType": "Trigger", "enabled": true, "actionType": "AddToPopup", "actionName": "RateUsPopup",
     "condition": [{"CA": "RateUsPopup", "DISCPD": "1", "LTT": "2"}]}
])";

// Days are whole periods of 86,400 seconds and not calendar dates: three days and five hours give
// 3, and one second short of a day gives 0. A last login of zero lies before the joining date and
// gives 0, not a negative number.
TEST_F(Placements, CountDaysFromJoiningToLastLoginAndSessionsWithinTheDay) {
    struct Row {
        std::string joined;
        std::int64_t lastLogin;
        long days;
    };
    const Row rows[] = {
        {std::to_string(kJoined), kJoined + 3 * kDay + 5 * 3600, 3},
        {std::to_string(kJoined * 1000), kJoined + 3 * kDay + 5 * 3600, 3}, // milliseconds
        {std::to_string(kJoined), 0, 0},                                    // never logged in since
        {std::to_string(kJoined), kJoined + kDay - 1, 0},
    };
    for (const Row& row : rows) {
        Record().getParameters()->Set("joiningDate", EngineString::Create(row.joined));
        Record().getParameters()->Set("lastLogin", EngineString::Create(std::to_string(row.lastLogin)));
        // An empty sheet is enough, since the day count comes from the record and not from the
        // placements.
        Start("[]");
        EXPECT_EQ(Engine().getDaysSinceJoining(), row.days) << row.joined << " " << row.lastLogin;
    }

    // The starts in the loop above have already counted sessions, so the stored entry is removed
    // to begin from a known state.
    UserDefaults().RemoveObjectForKey("TWPlacementManager::TW_DAILY_SESSION_COUNT");
    SetDay(4);
    Start("[]");
    EXPECT_EQ(Engine().getSessionOfDay(), 1);
    Start("[]");
    EXPECT_EQ(Engine().getSessionOfDay(), 2);
    // A change of day restarts the count at 1, where another start on day 4 would have raised it
    // further.
    SetDay(5);
    Start("[]");
    EXPECT_EQ(Engine().getSessionOfDay(), 1);
    // The session entry remembers its day as text, which is what lets a later start notice that
    // the day has changed.
    EXPECT_EQ(tree::Text(UserDefaults().getEngineObject("TWPlacementManager::TW_DAILY_SESSION_COUNT"), "day"), "5");
}

// Removes the dates that SetUp wrote, leaving the record as it is before either is known.
TEST_F(Placements, ANewPlayerWithNoDatesIsOnDayZero) {
    Record().getParameters()->Remove("joiningDate");
    Record().getParameters()->Remove("lastLogin");
    Start("[]");
    EXPECT_EQ(Engine().getDaysSinceJoining(), 0);
}

TEST_F(Placements, RateUsShowsOnceADayAndTwiceInAll) {
    std::vector<std::string> shownByDay;
    // Day 1 comes twice to stand for a restart on the same day, which must not give a second
    // popup.
    for (std::int64_t day : {0, 1, 1, 2, 3}) {
        SetDay(day);
        Start(kRateUsChain);
        // The recorder is shared by all the starts, so it is emptied to make its size the count
        // for this start alone.
        recorder->popups.clear();
        Notify("ReturnLobby");
        // The second notification checks the limit within one start; the repeated day checks that
        // the limit also survives a restart.
        Notify("ReturnLobby");
        shownByDay.push_back(std::to_string(day) + ":" + std::to_string(recorder->popups.size()));
    }
    // Day 0 is too early; the second start of day 1 has had its popup; day 3 is past the total of two.
    EXPECT_THAT(shownByDay, ElementsAre("0:0", "1:1", "1:0", "2:1", "3:0"));
    // The total is kept under the plain action name, apart from the keys that carry a day.
    EXPECT_EQ(UserDefaults().getInt("RateUsPopup"), 2);
    // Each new day forgets the day before's count.
    EXPECT_FALSE(UserDefaults().haveKey("RateUsPopup_1"));
    // The key has moved on to day 3 although that day showed nothing. Codes are checked in key
    // order, so DISCPD switches to the new day before LTT refuses the popup.
    EXPECT_EQ(UserDefaults().getString("Last_RateUsPopup"), "RateUsPopup_3");
}

// Initialising a second time has to replace the rows and the active list rather than add to them.
// Doubled rows would ask for the popup twice for the one moment notified below.
TEST_F(Placements, AGameLoadedAgainWithoutAPurgeActsOnceAMoment) {
    constexpr const char* kChain = R"([
        {"triggerType": "Activate", "enabled": true, "actionType": "AddToAL", "actionName": "OOCPopup",
         "condition": [{"FLAG": "true"}]},
        {"triggerType": "Trigger", "enabled": true, "actionType": "CheckAL", "actionName": "OOCPopup",
         "condition": [{"TA": "OOCMoment"}]},
        {"triggerType": "Trigger", "enabled": true, "actionType": "AddToPopup", "actionName": "OOCPopup",
         "condition": [{"CA": "OOCPopup"}]}
    ])";
    Start(kChain);
    // There is no purge here, and the delegate set in Start is still the one that hears the popup.
    Engine().Initialize();
    Engine().ActivateAllPlacementsFor("LoadingComplete");
    Notify("OOCMoment", 500);
    EXPECT_THAT(recorder->popups, ElementsAre("OOCPopup"));
}

TEST_F(Placements, ADeactivatedActionActsNoMoreUntilItIsActivatedAgain) {
    Start(R"([
        {"triggerType": "Activate", "enabled": true, "actionType": "AddToAL", "actionName": "Offer",
         "condition": [{"TA": "LoadingComplete"}]},
        {"triggerType": "Trigger", "enabled": true, "actionType": "CheckAL", "actionName": "Offer",
         "condition": [{"TA": "BigWin"}]},
        {"triggerType": "Trigger", "enabled": true, "actionType": "AddToPopup", "actionName": "Offer",
         "condition": [{"CA": "Offer"}]}
    ])");
    // Names the same moment as the Activate row, which takes Offer off the active list. The
    // Trigger rows stay in the sheet but find nothing to act on.
    Engine().DeactivateAllPlacementsFor("LoadingComplete");
    Notify("BigWin");
    EXPECT_THAT(recorder->popups, IsEmpty());
    Engine().ActivateAllPlacementsFor("LoadingComplete");
    Notify("BigWin");
    EXPECT_THAT(recorder->popups, ElementsAre("Offer"));
}

// The chain lacks its Activate row, so the list check fails and the popup row is never reached,
// even though the event's name matches.
TEST_F(Placements, APlacementActsOnlyWhenItsActionIsOnTheActiveList) {
    Start(R"([
        {"triggerType": "Trigger", "enabled": true, "actionType": "CheckAL", "actionName": "OOCPopup",
         "condition": [{"TA": "OOCMoment"}]},
        {"triggerType": "Trigger", "enabled": true, "actionType": "AddToPopup", "actionName": "OOCPopup",
         "condition": [{"CA": "OOCPopup"}]}
    ])");
    Notify("OOCMoment", 500);
    EXPECT_THAT(recorder->popups, IsEmpty());
}

TEST_F(Placements, ThePopupOfAnActionHoldsBackADependentOneForThatNotificationOnly) {
    // Both popups depend on Offer. At the first BigWin, A has not been shown yet, passes DISC 1
    // and holds B back through DINA. At the second, A has one showing and fails, so nothing holds
    // B back.
    Start(R"([
        {"triggerType": "Activate", "enabled": true, "actionType": "AddToAL", "actionName": "Offer",
         "condition": [{"FLAG": "true"}]},
        {"triggerType": "Trigger", "enabled": true, "actionType": "CheckAL", "actionName": "Offer",
         "condition": [{"TA": "BigWin"}]},
        {"triggerType": "Trigger", "enabled": true, "actionType": "AddToPopup", "actionName": "A",
         "condition": [{"CA": "Offer", "DISC": "1"}]},
        {"triggerType": "Trigger", "enabled": true, "actionType": "AddToPopup", "actionName": "B",
         "condition": [{"CA": "Offer", "DINA": "A"}]}
    ])");
    Notify("BigWin");
    Notify("BigWin");
    EXPECT_THAT(recorder->popups, ElementsAre("A", "B"));
    // A null trigger is ignored and adds no popup.
    Engine().NotifyEventTriggerToPlacementManager(nullptr);
    EXPECT_EQ(recorder->popups.size(), 2u);
}

TEST_F(Placements, APopupAskedForTwiceIsCountedTwiceAndNothingIsCountedWithoutADelegate) {
    Start(R"([
        {"triggerType": "Activate", "enabled": true, "actionType": "AddToAL", "actionName": "Offer",
         "condition": [{"FLAG": "1"}]},
        {"triggerType": "Trigger", "enabled": true, "actionType": "CheckAL", "actionName": "Offer",
         "condition": [{"TA": "GameResult"}]},
        {"triggerType": "Trigger", "enabled": true, "actionType": "AddToPopup", "actionName": "Offer",
         "condition": [{"CA": "Offer"}]}
    ])");
    Notify("GameResult");
    Notify("GameResult");
    // Rows keep the order of the sheet, so index 2 is the AddToPopup row.
    auto* popup = static_cast<TWPlacementsVO*>(Engine().getPlacementsDataArray()->At(2));
    // One showing is counted in three places: on the row, in the total under the action's name,
    // and in the count for the day, here day 0.
    EXPECT_EQ(popup->displayCount, 2);
    EXPECT_EQ(UserDefaults().getInt("Offer"), 2);
    EXPECT_EQ(UserDefaults().getInt("Offer_0"), 2);

    // Without a delegate nobody can show the popup, so the counts have to stay at two or the
    // limits would be used up by popups never seen.
    Engine().setDelegateHandler(nullptr);
    Notify("GameResult");
    EXPECT_EQ(popup->displayCount, 2);
    EXPECT_EQ(UserDefaults().getInt("Offer"), 2);
}

// The AddToCQ row opens a window of three amounts under Bets, and the CheckCQ row feeds it from
// each SinkEvent. Lost is fed but never opened, so tests against it fail.
TEST_F(Placements, ACumulativeWindowKeepsTheNewestAmountsForTheBalanceTests) {
    Start(R"([
        {"triggerType": "Activate", "enabled": true, "actionType": "AddToCQ", "actionName": "Bets",
         "condition": [{"size": "3"}]},
        {"triggerType": "Trigger", "enabled": true, "actionType": "CheckCQ", "actionName": "Bets",
         "condition": [{"TA": "SinkEvent"}]},
        {"triggerType": "Trigger", "enabled": true, "actionType": "CheckCQ", "actionName": "Lost",
         "condition": [{"TA": "SinkEvent"}]}
    ])");
    const std::string average = R"({"EA": {"AN": "Bets", "CBRemainingForActionLessThanAvgBet": "2"}})";
    const std::string last = R"({"EA": {"AN": "Bets", "CBLessThanLastBet": "1"}})";
    Record().ForceSetLocalCoins(250);
    EXPECT_FALSE(Holds(last)); // no window yet
    // The 1000 falls out of the window when the fourth bet arrives. Had it stayed, the average
    // would be 350 and the balance limits checked below would be far higher.
    for (std::int64_t bet : {1000, 100, 100, 200}) Notify("SinkEvent", bet);
    // The newest three: 100, 100, 200, an average of 133.
    EXPECT_TRUE(Holds(average));
    // The limit is the factor times the average in whole numbers: 400 / 3 gives 133, and twice
    // that is 266. So 265 coins are below it and 266 are not, although the unrounded 266.67 would
    // still let 266 pass.
    Record().ForceSetLocalCoins(265);
    EXPECT_TRUE(Holds(average));
    Record().ForceSetLocalCoins(266);
    EXPECT_FALSE(Holds(average));
    Record().ForceSetLocalCoins(199);
    EXPECT_TRUE(Holds(last));
    // The comparison with the last bet of 200 is strict, so 200 coins fail where 199 held. An
    // empty balance fails too, although zero is below the bet.
    for (std::int64_t coins : {0, 200}) {
        Record().ForceSetLocalCoins(coins);
        EXPECT_FALSE(Holds(last)) << coins;
    }
    EXPECT_FALSE(Holds(R"({"EA": {"AN": "Lost", "CBLessThanLastBet": "1"}})"));
    // Naming a window without any test on it does not hold.
    EXPECT_FALSE(Holds(R"({"EA": {"AN": "Bets"}})"));
}

// The state is fixed first, so each row can be worked out by hand: day 6, session 2, 1000 coins
// against 900 at load, a machine that began loading 60 seconds ago, and a trigger with a bet of
// 1500 and a win factor of 10.
TEST_F(Placements, EachConditionCodeHoldsOnlyWhenItShould) {
    SetDay(6);
    Start("[]");
    Start("[]"); // the second session of day 6
    Record().ForceSetLocalCoins(1000);
    Engine().CoinBalanceOnGameLoad(900);
    Engine().NotifyConditionTriggerToPlacementManager("BigWin");
    // TE asks for more than the given seconds: 60 elapsed is past 30 but not past 60.
    tarnwick::TWMachineManager::GetInstance()->setMachineLoadStartTime(ServerTime() - 60);
    const auto bet = MakeRef<TWPlacementObject>("GameResult");
    // More than the 1000 coins in hand, so the comparison of the balance with the last bet can
    // hold on the trigger alone, without a window.
    bet->amount = 1500;
    bet->winFactor = 10;
    struct Row {
        const char* set;
        bool holds;
    };
    // The letter after D or S picks the comparison with the day or session: E is equal, M is a
    // multiple, O is at least. Day 6 is a multiple of 3 but not of 4, and a multiple of 0 fails
    // instead of dividing by zero. Codes are matched by case, an unknown code fails its whole set,
    // and a set without codes does not hold. FAC passes at exactly the trigger's win factor and
    // fails above it.
    const Row rows[] = {
        {R"({"DE": "6"})", true},
        {R"({"DE": "5"})", false},
        {R"({"DM": "3"})", true},
        {R"({"DM": "4"})", false},
        {R"({"DM": "0"})", false},
        {R"({"DO": "6"})", true},
        {R"({"DO": "7"})", false},
        {R"({"SE": "2"})", true},
        {R"({"SM": "2"})", true},
        {R"({"SM": "0"})", false},
        {R"({"SO": "3"})", false},
        {R"({"FLAG": "false"})", false},
        {R"({"FLAG": "0"})", false},
        {R"({"FLAG": "yes"})", true},
        {R"({"DISC": "1"})", true},
        {R"({"DISC": "0"})", false},
        {R"({"TE": "30"})", true},
        {R"({"TE": "60"})", false},
        {R"({"CBG": "true"})", true},
        {R"({"CBG": "false"})", false},
        {R"({"CFT": "BigWin"})", true},
        {R"({"CFT": "Bingo"})", false},
        {R"({"TA": "Moment"})", true},
        {R"({"CA": "Other"})", false},
        {R"({"NAF": "GoldParlor"})", true},
        {R"({"LTT": "1"})", true},
        {R"({"OPUA": "true"})", true},
        {R"({"OPGV": "true"})", true},
        {R"({"de": "6"})", false},
        {R"({"DE": "6", "XX": "1"})", false},
        {R"({})", false},
        {R"({"FAC": "10"})", true},
        {R"({"FAC": "11"})", false},
        {R"({"CBLessThanLastBet": ""})", true},
    };
    for (const Row& row : rows) EXPECT_EQ(Holds(row.set, bet.Get()), row.holds) << row.set;

    // NAF holds while the player is outside the named feature, so it has to turn false on entry
    // and true again on exit.
    Engine().EnterFeature("GoldParlor");
    EXPECT_FALSE(Holds(R"({"NAF": "GoldParlor"})"));
    Engine().ExitFeature();
    EXPECT_TRUE(Holds(R"({"NAF": "GoldParlor"})"));
    // Offer is the action name that Holds gives its placement by default, so the updates here and
    // below apply to the placement being asked about.
    Engine().UpdateUserAction("Offer");
    EXPECT_FALSE(Holds(R"({"OPUA": "true"})"));
    EXPECT_TRUE(Holds(R"({"OPUA": "false"})"));
    Engine().UpdateTriggerCountLocally("Offer");
    // Two updates raise the total to 2, which uses up a limit of two, and they also mark the
    // action as seen in this game version.
    Engine().UpdateTriggerCountLocally("Offer");
    EXPECT_EQ(UserDefaults().getInt("Offer"), 2);
    EXPECT_TRUE(UserDefaults().getBool("Offer_" + TWGenericUtils::GetGameVersion()));
    EXPECT_FALSE(Holds(R"({"OPGV": "true"})"));
    EXPECT_FALSE(Holds(R"({"LTT": "2"})"));
}

TEST_F(Placements, CodesTakeEffectInKeyOrderUpToTheFirstThatFails) {
    Start("[]");
    // A marker value: if it is still there afterwards, the TPN code was not reached.
    Engine().setTriggeredPlacementName("before");
    // "FAC" comes before "TPN": without a trigger it fails, and the name stays.
    EXPECT_FALSE(Holds(R"({"TPN": "big_win", "FAC": "2"})"));
    EXPECT_FALSE(Engine().getFacCondition());
    EXPECT_EQ(Engine().getTriggeredPlacementName(), "before");
    // A failing first set still has its earlier codes' effect; the second set holds.
    EXPECT_TRUE(Holds(R"({"TPN": "first", "XX": "1"}, {"TPN": "second"})"));
    // In the first set TPN sorts before XX and has already written its name when XX fails; the
    // second set then overwrites it.
    EXPECT_EQ(Engine().getTriggeredPlacementName(), "second");
    EXPECT_FALSE(Holds(R"({"TPN": ""})"));
    EXPECT_EQ(Engine().getTriggeredPlacementName(), "second");
    // "DISCPD" 0 fails without touching the day's key.
    EXPECT_FALSE(Holds(R"({"DISCPD": "0"})"));
    // The key would belong to Offer, the default action name of the placement that Holds builds.
    EXPECT_FALSE(UserDefaults().haveKey("Last_Offer"));
}

TEST_F(Placements, RaisingDisplayCountsNeedsAPlacementUnderTheName) {
    Start(R"([
        {"triggerType": "Trigger", "enabled": true, "actionType": "AddToPopup", "actionName": "A",
         "condition": [{"CA": "Offer"}]}
    ])");
    // Kept to read the count of the row inside the engine, as Holds evaluates a separate placement
    // of its own.
    auto* registered = static_cast<TWPlacementsVO*>(Engine().getPlacementsDataArray()->At(0));
    EXPECT_FALSE(Holds(R"({"UDISC": "Nothing"})"));
    // The name is looked up among the CA conditions and not the action names: the registered row's
    // action is A, yet Offer finds it and raises its count.
    EXPECT_TRUE(Holds(R"({"UDISC": "Offer"})"));
    EXPECT_EQ(registered->displayCount, 1);
}

TEST_F(Placements, DisabledOrConditionlessPlacementsNeverQualify) {
    Start("[]");
    // Besides the disabled row, these are the shapes a faulty sheet can take: no condition, an
    // empty list, an empty set, a text where a set belongs, and an object where the list belongs.
    // Each has to be refused without an error.
    for (const char* row : {R"({"enabled": false, "condition": [{"FLAG": "1"}]})", R"({"enabled": true})",
                            R"({"enabled": true, "condition": []})", R"({"enabled": true, "condition": [{}]})",
                            R"({"enabled": true, "condition": ["FLAG"]})", R"({"enabled": true, "condition": {}})"}) {
        EXPECT_FALSE(Engine().GetPlacementStatus(tarnwick::TWBasicVO::Build<TWPlacementsVO>(Tree(row)), "x", nullptr))
            << row;
    }
}

// Each spin sends "SinkEvent" and "GameResult"; a sheet of a few dozen rows must cost the frame next to nothing.
TEST_F(Placements, ASpinsTriggersCostLittle) {
    // Each of the forty rows ends in a comma, and the last row, added after the loop, closes the
    // array.
    std::string rows = "[";
    for (int i = 0; i < 40; ++i) {
        rows += R"({"triggerType": "Trigger", "enabled": true, "actionType": "CheckAL", "actionName": "A)" +
                std::to_string(i) + R"(", "condition": [{"TA": "GameResult", "DISCPD": "3", "DO": "0", "LTT": "9"}]},)";
    }
    rows += R"({"triggerType": "Trigger", "enabled": true, "actionType": "CheckCQ", "actionName": "Bets",
                "condition": [{"TA": "SinkEvent"}]}])";
    Start(rows);
    constexpr int kSpins = 1000;
    const auto start = std::chrono::steady_clock::now();
    for (int spin = 0; spin < kSpins; ++spin) {
        // One spin is both events. The first feeds the CheckCQ row, and the second is the one the
        // forty rows wait for. In key order TA comes after the day and count codes, so those are
        // evaluated before the event's name is compared.
        Notify("SinkEvent", 100);
        Notify("GameResult", 100);
    }
    // The mean over all spins, which includes building the two trigger objects for each.
    const auto perSpin = (std::chrono::steady_clock::now() - start) / kSpins;
    // A frame has 16 ms; unoptimised and under the sanitizer a spin's forty placements take about half of one. The
    // figure is printed, not checked: a test's clock is the machine's load, and speed is the benchmarks' to show.
    std::printf("placements per spin: %lld us\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(perSpin).count()));
}

} // namespace
} // namespace velisto
