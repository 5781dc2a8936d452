/*
 * Drives the machine loader with the messages that a game page sends, and checks what reaches the
 * player's record, the mock casino, the development server and the open screen. A test opens a
 * machine by category and id, sends its messages, and reads the outcome from the loader or the
 * record; server replies and delayed work are waited for with RunUntil or Frames. Expectations on
 * the casino are set before the message that meets them, and tests with several phases verify and
 * clear them in between. Some tests take names and amounts from the packaged page's script, so
 * that page and app are held to each other.
 */
#include "casino/CasinoAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/Base64.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSUtils.h"
#include "games/loaders/BingoMachineLoader.h"
#include "games/loaders/BlackjackMachineLoader.h"
#include "games/loaders/KenoMachineLoader.h"
#include "games/loaders/PokerMachineLoader.h"
#include "games/loaders/RouletteMachineLoader.h"
#include "games/loaders/ScratchersMachineLoader.h"
#include "games/loaders/SlotMachineLoader.h"
#include "games/loaders/TournamentMachineLoader.h"
#include "games/loaders/TriviaMachineLoader.h"
#include "games/web/SpinGameBaseScreen.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "server/DevServer.h"
#include "tests/games/loaders/LoaderTest.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <regex>

using namespace tarnwick;
using whitelabel::MachineEventDelegate;

namespace {

using MachineLoaderTest = test::LoaderTest;

TEST_F(MachineLoaderTest, SlotRoundBooksTheBetAndTheWinAndClosesOnce) {
    Record().coins = 10000;
    Open(TWMachineCategory::Slots, "S_Reef");
    // Held by a reference of its own, because the test reads the screen again after the loader has
    // let go of it.
    const Ref<dorodavir::SpinGameBaseScreen> screen = Loader().getActiveLoader()->getMachineScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetScreenName(), "Reef");
    EXPECT_EQ(screen->GetLaunchRecord().machineName, "Reef");
    EXPECT_EQ(Delegate().getActiveScreenName(), "S_Reef");

    // Counted before the messages, so that the wait below is met by a save that follows them.
    const int deltaSaves = Server().CountRequests("User.setOffsetDataWithHashing");
    Send(R"("event": "machine_loaded")");
    Send(R"("event": "analytics_primary_sink", "origin": "spin", "value": "500", "param": "S_Reef")");
    Send(R"("event": "analytics_primary_source", "origin": "line_win", "value": "1200", "param": "S_Reef")");
    // 10000 less the bet of 500 plus the win of 1200.
    EXPECT_EQ(Record().coins, 10700);
    EXPECT_EQ(Loader().getLeaderboardWinAmount(), 1200);
    EXPECT_EQ(Loader().getLastBet(), 500);
    EXPECT_EQ(tree::Int64(Record().slotsStats, "highest_win"), 1200);
    EXPECT_TRUE(RunUntil([&] { return Server().CountRequests("User.setOffsetDataWithHashing") > deltaSaves; }));

    Loader().UnloadMachine();
    EXPECT_TRUE(screen->exitRequested);
    EXPECT_EQ(Loader().getActiveLoader(), nullptr);
    // Lowered by hand, so that a second unload reaching the screen would raise it again and be
    // seen.
    screen->exitRequested = false;
    Loader().UnloadMachine();
    EXPECT_FALSE(screen->exitRequested) << "a second unload reached the screen";
}

// A round whose stake and win its game server booked as the page kept it is only shown: booked again from the
// page's messages, a kill before the next save lost the stake, while the next opening paid the win. One told only at
// the next opening, cut off, may be in the record already (the app may have started since): the server's balance is
// fetched. A page of an earlier make books through the app as before.
TEST_F(MachineLoaderTest, ARoundThatItsGameServerBookedIsOnlyShown) {
    Record().coins = 10000;
    Open(TWMachineCategory::Keno, "K_KenoCove");
    // Starts with a comma because it is appended to the members of a message. All three booked
    // messages carry the same round.
    const std::string booked = R"(, "param": "K_KenoCove", "booked": true, "round": "r1")";
    // The two display calls must come with exactly these amounts, while a booking of any amount
    // fails the test.
    EXPECT_CALL(casino, AddPrimaryCurrency(testing::_)).Times(0);
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(-500));
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(1200));
    Send(R"("event": "analytics_primary_sink", "origin": "draw_hands", "value": 500)" + booked);
    Send(R"("event": "analytics_primary_source", "origin": "keno_win", "value": 1200)" + booked);
    testing::Mock::VerifyAndClearExpectations(&casino);

    const int fetches = Server().CountRequests("User.getData");
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(testing::_)).Times(0);
    // Once an expectation is set, a call whose argument matches none fails, so booking the 1200
    // again is caught while a single call with zero is let through.
    EXPECT_CALL(casino, AddPrimaryCurrency(0)).Times(testing::AtMost(1));
    Send(R"("event": "analytics_primary_source", "origin": "keno_win", "value": 1200, "cutOff": true)" + booked);
    // The server may count the request before the app has read the reply, so the frames that
    // follow give a late booking time to show.
    EXPECT_TRUE(RunUntil([&] { return Server().CountRequests("User.getData") > fetches; }));
    Frames(30);
    testing::Mock::VerifyAndClearExpectations(&casino);

    // The same stake and win without "booked" have to go through the app's own booking.
    EXPECT_CALL(casino, AddPrimaryCurrency(-500));
    EXPECT_CALL(casino, AddPrimaryCurrency(1200));
    Send(R"("event": "analytics_primary_sink", "origin": "draw_hands", "value": 500, "param": "K_KenoCove")");
    Send(R"("event": "analytics_primary_source", "origin": "keno_win", "value": 1200, "param": "K_KenoCove")");
    testing::Mock::VerifyAndClearExpectations(&casino);
}

// The bets are per line: the page stakes them times the machine's lines, which it is told with them, so that it
// needs none of the machine's files to stake what the tile promises.
TEST_F(MachineLoaderTest, ASlotsPageIsToldTheMachinesLinesWithItsBetsPerLine) {
    // The sheet and the balance are both set before the machine opens, since the launch data is
    // read right after.
    SetSheet("machineBetValues", R"([{"levels": 1, "defaultBetPercent": 0.1, "lines25": 20},
                                     {"levels": 1, "defaultBetPercent": 0.1, "lines25": 40},
                                     {"levels": 9, "defaultBetPercent": 0.1, "lines25": 80}])");
    Record().coins = 100000;
    Open(TWMachineCategory::Slots, "S_Lagoon");
    // Matched as one piece of text, which also fixes the order of the members and their types: the
    // bets are strings, the default and maximum are numbers. By balance alone 80 would fit too, as
    // 80 times 25 is 2000 and a tenth of 100000 is 10000, so it is the level that holds the
    // maximum at 40.
    const std::string machineData = velisto::VLSUtils::urlDecode(
        velisto::base64_decode(dorodavir::SpinGameManager::sharedManager()->getMachineData()));
    // A tenth of the balance covers 40 on each of the 25 lines; 80 waits for level 9.
    EXPECT_THAT(machineData, testing::HasSubstr(R"("betStructure":["20","40","80"],"defaultBet":40,)"
                                                R"("maxBetAmount":40,"betLineCount":25,)"));
}

TEST_F(MachineLoaderTest, EachCategoryGetsItsLoader) {
    using Check = std::function<bool(MachineEventDelegate*)>;
    // The argument is a null pointer that lends its type and is not read: the check casts the
    // loader to that type and passes if the cast succeeds.
    const auto is = [](auto* sample) {
        return Check([](MachineEventDelegate* loader) { return dynamic_cast<decltype(sample)>(loader) != nullptr; });
    };
    const std::tuple<TWMachineCategory, std::string, Check> kRows[] = {
        {TWMachineCategory::Slots, "S_Reef", is(static_cast<whitelabel::SlotMachineLoader*>(nullptr))},
        {TWMachineCategory::Poker, "P_Deuces", is(static_cast<whitelabel::PokerMachineLoader*>(nullptr))},
        {TWMachineCategory::Bingo, "B_Beach", is(static_cast<whitelabel::BingoMachineLoader*>(nullptr))},
        {TWMachineCategory::Blackjack, "BJ_Bay", is(static_cast<whitelabel::BlackjackMachineLoader*>(nullptr))},
        {TWMachineCategory::Keno, "K_Reef", is(static_cast<whitelabel::KenoMachineLoader*>(nullptr))},
        {TWMachineCategory::Trivia, "", is(static_cast<whitelabel::TriviaMachineLoader*>(nullptr))},
        {TWMachineCategory::Roulette, "R_Wheel", is(static_cast<whitelabel::RouletteMachineLoader*>(nullptr))},
        {TWMachineCategory::Scratchers, "L_A", is(static_cast<whitelabel::ScratchersMachineLoader*>(nullptr))},
    };
    for (const auto& [category, machineId, check] : kRows) {
        Open(category, machineId);
        EXPECT_TRUE(check(Loader().getActiveLoader())) << static_cast<int>(category);
        EXPECT_NE(Loader().getActiveLoader()->getMachineScreen(), nullptr) << static_cast<int>(category);
        Loader().UnloadMachine();
        // Lets the closed machine finish before the next row opens one.
        Frames(2);
    }

    // The tournament's slot opens the tournament's own page, from its base address, and the machine's page again after.
    const auto page = [] {
        const auto* screen =
            dynamic_cast<dorodavir::SpinGameBaseScreen*>(Loader().getActiveLoader()->getMachineScreen());
        // An empty address stands for a screen of another kind, and it fails the check for the
        // tournament's base address.
        return screen ? screen->GetLaunchRecord().launchUrl : std::string();
    };
    const std::string tournamentBase = tree::Text(whitelabel::GameData().getGameConfig(), "DueloraBaseUrl");
    // Every string starts with the empty one, so without this the later checks on the address
    // would prove nothing.
    ASSERT_FALSE(tournamentBase.empty());
    Game().GetTournamentManager()->setIsTournamentActiveForMachineName(true);
    Open(TWMachineCategory::Slots, "S_Reef");
    EXPECT_NE(dynamic_cast<whitelabel::TournamentMachineLoader*>(Loader().getActiveLoader()), nullptr);
    EXPECT_TRUE(page().starts_with(tournamentBase)) << page();
    Loader().UnloadMachine();
    // Unloading clears the mark, which is why opening the same slot again leads to the ordinary
    // loader.
    EXPECT_FALSE(Game().GetTournamentManager()->getIsTournamentActiveForMachineName());
    Open(TWMachineCategory::Slots, "S_Reef");
    EXPECT_EQ(dynamic_cast<whitelabel::TournamentMachineLoader*>(Loader().getActiveLoader()), nullptr);
    EXPECT_FALSE(page().starts_with(tournamentBase)) << page();
}

TEST_F(MachineLoaderTest, UnknownCategoryOrMachineOpensNothing) {
    Open(TWMachineCategory::Slots, "S_Reef");
    MachineEventDelegate* open = Loader().getActiveLoader();
    // A category without a loader is turned away before anything is closed, so the open machine
    // stays.
    Open(static_cast<TWMachineCategory>(7), "S_Reef");
    EXPECT_EQ(Loader().getActiveLoader(), open);

    // Here the category is known and the machine is not: the old loader goes and none replaces it,
    // though the screen name remains that of the last machine.
    Open(TWMachineCategory::Keno, "K_Nowhere");
    EXPECT_EQ(Loader().getActiveLoader(), nullptr);
    EXPECT_EQ(Delegate().getActiveScreenName(), "S_Reef");
    // With no loader active, these calls have to do nothing; the test passes if they return.
    Loader().ShowMachineView();
    Loader().UnloadMachine();
    Loader().ResetMachine();
    Loader().ShowMachineView();
}

TEST_F(MachineLoaderTest, WinsAddUpForTheLeaderboardUntilTheNextBet) {
    Record().coins = 5000;
    SetActiveMachine("S_Reef");
    // A negative offset is a bet: -500 becomes a last bet of 500 and starts the sum of wins at
    // zero.
    Send(R"("event": "add_display_primary_currency", "origin": "spin", "offset": "-500")");
    EXPECT_EQ(Loader().getLastBet(), 500);
    EXPECT_EQ(Loader().getLeaderboardWinAmount(), 0);
    Send(R"("event": "add_display_primary_currency", "offset": "300")");
    Send(R"("event": "add_display_primary_currency", "offset": "200")");
    // The leaderboard sums both wins, 300 and 200, while the meta game result below keeps the
    // latest, 200.
    EXPECT_EQ(Loader().getLeaderboardWinAmount(), 500);
    EXPECT_EQ(Loader().getMetaGameResult()->winAmount, 200);
    EXPECT_EQ(Loader().getMetaGameResult()->betAmount, 500);

    // Strike machines post their wins from the whole result instead.
    SetActiveMachine("S_MSPReef");
    // The sum stays at the 500 from before, so a strike machine's 1200 is not added here.
    Send(R"("event": "add_display_primary_currency", "offset": "1200")");
    EXPECT_EQ(Loader().getLeaderboardWinAmount(), 500);
    Send(R"("event": "analytics_primary_sink_extra", "origin": "deal_hands", "value": "100")");
    EXPECT_EQ(Loader().getLeaderboardWinAmount(), 0);
    // 5000 less the sink of 100. The display messages add up to 1200 and leave the recorded coins
    // alone.
    EXPECT_EQ(Record().coins, 4900);
}

TEST_F(MachineLoaderTest, RepeatedOutOfCoinsMomentsAreDroppedBeforeTheLoader) {
    Open(TWMachineCategory::Slots, "S_Reef");
    // The slot loader hands every event that it sees to the casino first.
    const std::int64_t seconds = ServerTime();
    // A second moment is dropped when it comes less than two seconds after the first. Small stamps
    // behave as seconds, so 100 and 101 give one event and 100 and 102 give two; stamps of the
    // present are in milliseconds, where a gap of 1999 is dropped and one of 2000 passes.
    const std::tuple<std::int64_t, std::int64_t, int> kRows[] = {{100, 101, 1},
                                                                 {100, 102, 2},
                                                                 {seconds * 1000, seconds * 1000 + 1999, 1},
                                                                 {seconds * 1000, seconds * 1000 + 2000, 2}};
    for (const auto& [first, second, passed] : kRows) {
        Loader().UnloadMachine();
        Frames(2);
        Open(TWMachineCategory::Slots, "S_Reef");
        // Sent before the expectation is set, so that this event is not counted among those that
        // reach the casino.
        Send(R"("event": "analytics_primary_sink", "value": "0")"); // forgets the last moment
        EXPECT_CALL(casino, ProcessTWHTMLEvents).Times(passed);
        Send(R"("event": "out_of_currency", "timeStamp": ")" + std::to_string(first) + "\"");
        Send(R"("event": "out_of_currency", "timeStamp": ")" + std::to_string(second) + "\"");
        testing::Mock::VerifyAndClearExpectations(&casino);
    }
}

/// The first group of the pattern in the packaged machine page, or empty.
std::string FromPage(const std::regex& pattern) {
    dorodavir::SpinGameManager::SetHTMLDir(sunnyCove::SCCGameDelegate::kConnectorVersion);
    // A file that cannot be opened reads as empty text and gives the same empty result as a
    // pattern that is not found, so callers check that they got something.
    std::ifstream in(velisto::VLSFileSaverAdapter::GetFilePathInDocuments("DORODAVIR/TWHTML/game.js"));
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::smatch found;
    // The match points into the page's text, so the group is copied out before that text is
    // destroyed.
    return std::regex_search(page, found, pattern) ? found[1].str() : "";
}

/// The name under which the packaged machine page reports the wager of a round of that kind of game.
std::string PageWagerName(const std::string& kind) {
    // The word boundary before the kind and the colon after it keep "BLACKJACK" from matching
    // inside a longer name such as "BLACKJACK_V2".
    return FromPage(std::regex("\\b" + kind + R"re(: \{sink: "([a-z_]+)")re"));
}

// The wagers of the in-house table and casual games, as the machine page names them: each earns the XP of its bet
// once, a blackjack table's by the bet of its hand, which the page tells after the wager.
TEST_F(MachineLoaderTest, EachRoomsWagerAsThePageNamesItEarnsTheXpOfItsBetOnce) {
    const std::tuple<TWMachineCategory, const char*, const char*> kRows[] = {
        {TWMachineCategory::Scratchers, "L_A", "SCRATCHER"},
        {TWMachineCategory::Roulette, "R_Wheel", "ROULETTE"},
        {TWMachineCategory::Blackjack, "BJ_Bay", "BLACKJACK"},
        {TWMachineCategory::Blackjack, "BJ_Bay", "BLACKJACK_V2"}};
    for (const auto& [category, machineId, kind] : kRows) {
        const std::string origin = PageWagerName(kind);
        ASSERT_FALSE(origin.empty()) << "the page has no round for " << kind;
        Open(category, machineId);
        const std::string param = machineId;
        // The mock tries the newest expectation first: an amount of 500 meets the one below, which
        // allows it once, and any other amount falls to this one and fails.
        EXPECT_CALL(casino, AddXPForCoinAmount(testing::_)).Times(0);
        EXPECT_CALL(casino, AddXPForCoinAmount(500)).Times(1);
        Send(R"("event": "analytics_primary_sink", "origin": ")" + origin + R"(", "param": ")" + param +
             R"(", "value": 500)");
        // For blackjack the wager alone must not earn the XP, or this second message would make it
        // twice.
        if (category == TWMachineCategory::Blackjack) {
            Send(R"("event": "machine_event", "name": "TW_BLACKJACK_BET_PER_HAND", "param1": ["500"])");
        }
        testing::Mock::VerifyAndClearExpectations(&casino);
        Loader().UnloadMachine();
        Frames(2);
    }
}

// A trivia round stakes nothing: the page names no wager for it, and the question answered right earns the XP of the
// coins that the page says it is worth, once.
TEST_F(MachineLoaderTest, ATriviaQuestionAnsweredOnThePageEarnsTheXpOfItsWorth) {
    // An empty name could also mean that the page was not read; the worth found in the same file
    // next rules that out.
    EXPECT_EQ(PageWagerName("TRIVIA"), "");
    const std::string worth = FromPage(std::regex(R"re(TRIVIA_QUESTION_COINS = ([0-9]+);)re"));
    ASSERT_FALSE(worth.empty()) << "the page tells no worth of a trivia question";
    Open(TWMachineCategory::Trivia, "");
    EXPECT_CALL(casino, AddXPForCoinAmount(testing::_)).Times(0);
    // Both this amount and the message take the worth from the page, so changing it there needs no
    // change here.
    EXPECT_CALL(casino, AddXPForCoinAmount(std::stoll(worth))).Times(1);
    Send(R"("event": "machine_event", "name": "TRIVIA_XP", "param1": ")" + worth + R"(")");
    testing::Mock::VerifyAndClearExpectations(&casino);
    Loader().UnloadMachine();
}

TEST_F(MachineLoaderTest, MalformedPageValuesMoveNoCoinsAndBreakNoLoader) {
    Record().coins = 1000;
    // The messages put objects, lists or loose text where a loader looks for another kind of
    // value; the last two carry no event name as text.
    const char* kEvents[] = {
        R"("event": "analytics_primary_source", "origin": "bonus_game", "value": {"coins": 5000})",
        R"("event": "analytics_primary_sink", "origin": "spin", "value": [500])",
        R"("event": "add_display_primary_currency", "origin": "spin", "offset": {"x": 1})",
        R"("event": "out_of_currency", "param": [1, 2], "timeStamp": {})",
        R"("event": "machine_event", "name": "TW_GIFTED_SPIN", "param1": {"spins": 3})",
        R"("event": "machine_event", "name": "SCORE_BOX_USER_DATA", "param1": [], "param3": {"win": 9})",
        R"("event": "machine_event", "name": "TW_BLACKJACK_BET_PER_HAND", "param1": "100")",
        R"("event": "machine_event", "name": "TRIVIA_XP", "param1": {"xp": 1})",
        R"("event": "machine_event", "name": "duelora_game_action", "param1": {"a": 1})",
        R"("event": "machine_event", "name": "TW_POKER_DON_INITIATE_PURCHASE", "param1": "%%%not base64")",
        R"("event": "machine_result", "param": "not a list")",
        R"("event": "machine_result", "param": {"_gameResult": "none", "_machineAnalyticsID": "MSP"})",
        R"("event": "machine_result", "param": [{"category": "roundComplete", "subCategory": "roundRewards",
                                                 "value": ["rank"]}])",
        R"("event": "machine_result", "param": [{"category": "quest_data", "value": {"QUEST_DATA": "x"}}])",
        R"("event": "machine_result", "param": [{"category": "SpinWheel", "value": {}}, "loose", 7])",
        R"("event": "button_click", "type": {"t": 13}, "param": [])",
        R"("event": {"name": "machine_loaded"})",
        R"("name": "no event at all")",
    };
    const std::pair<TWMachineCategory, const char*> kMachines[] = {
        {TWMachineCategory::Slots, "S_Reef"},     {TWMachineCategory::Poker, "P_Deuces"},
        {TWMachineCategory::Bingo, "B_Beach"},    {TWMachineCategory::Blackjack, "BJ_Bay"},
        {TWMachineCategory::Keno, "K_Reef"},      {TWMachineCategory::Trivia, ""},
        {TWMachineCategory::Roulette, "R_Wheel"}, {TWMachineCategory::Scratchers, "L_A"}};
    for (const auto& [category, machineId] : kMachines) {
        // Marks the tournament as active for the slots row, so that row goes through the
        // tournament's loader, and clears the mark for the others.
        Game().GetTournamentManager()->setIsTournamentActiveForMachineName(category == TWMachineCategory::Slots);
        Open(category, machineId);
        for (const char* event : kEvents) Send(event);
        // Gives work that a message put off the time to run while the machine is still open.
        Frames(30);
        Loader().UnloadMachine();
        Frames(2);
    }
    // Checked once at the end, as the balance is not reset between machines and a booking by one
    // of them would still show.
    EXPECT_EQ(Record().coins, 1000);
}

} // namespace
