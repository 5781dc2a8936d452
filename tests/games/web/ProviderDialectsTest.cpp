/*
 * Replays the messages of provider pages in their different dialects and checks what the casino
 * was told and how many coins are left. In the table-driven tests OpenPage picks the dialect, Post
 * hands over the messages in order, and casino.Take returns the booked lines, which must match the
 * row exactly. The tables cover whole plays, rounds with broken amounts written as short steps,
 * and rounds with a broken field while a HUD is installed. Single tests at the end check reloads,
 * exits, page errors, load counting and rotation. A play starts from 5000 coins unless the test
 * sets casino.coins.
 */
#include "casino/TWCasinoHUD.h"
#include "casino/TWCasinoManager.h"
#include "display/EngineUtils.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "tests/support/WebGameTest.h"

#include <vector>

using dorodavir::GamePackageType;
using dorodavir::GameType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

/// One recorded play of a provider's page: what the page posted, and what the casino must have seen.
struct RecordedRound {
    // Becomes the end of the test's name, so it must be unique within its table and hold only
    // letters, digits and underscores.
    const char* name;
    GamePackageType packageType;
    // Posted in this order to one page, so state carries over. In the High5 play the second
    // RoundStartedEvent and the second RoundEndedEvent are repeats and book nothing. In the
    // Oddsworks play the second gameOpenPlay is not charged again, and the round pays 300 although
    // 100 is reported after it.
    std::vector<const char*> messages;
    // The lines of the whole play in order, not message by message; "meta 1200/500" is win, then
    // bet. A message that books nothing leaves no line: between Wazdan's freeSpinsStart and
    // freeSpinsEnd the start with bet 50 and the end with win 500 are missing, while the bonus
    // purchase of 100 is charged.
    std::vector<const char*> ledger;
    // The 5000 at the start plus the "shown" lines: 5000 - 500 + 1200 = 5700 for the first play.
    // Tutorial bets appear as a sink without a "shown" line and so leave the balance alone.
    std::int64_t coinsAfter;
    // Matters for the Keno play, where WAGER_REQUESTED writes no spin button line but the wager is
    // still charged.
    GameType gameType = GameType::Slots;
};

// RisingDigital counts in credits times denomination: 25 x 4 charges 100, and 2.5 x 3 = 7.5 is
// rounded up to 8. A start without creditsBet counts as one credit, so 1 x 4 charges 4, while a
// bet of 10 without a denomination charges 10. Free games are held back and paid in one sum, 50 +
// 20 + 30 + 10 = 110, at the free game that names no freeRemaining. A freeRemaining of 0 on a free
// game does not end the sequence: its 5 waits for the base game's 3 and both are paid as 8.
const RecordedRound kRecordedRounds[] = {
    {"EveriWagerAndResult",
     GamePackageType::Everi,
     {R"({"id":"GAME_LOADED"})", R"({"id":"WAGER_REQUESTED","data":{"bet":500}})",
      R"({"id":"WAGER","data":{"bet":500}})", R"({"id":"RESULT","data":{"win":1200,"bet":500}})"},
     {"spin button 500", "xp 500", "shown -500", "sink spin 500", "shown +1200", "source line_win 1200", "win 1200",
      "round", "meta 1200/500"},
     5700},
    {"EveriRecoveredWagerIsNotCharged",
     GamePackageType::Everi,
     {R"({"id":"WAGER","isRecovered":true,"data":{"bet":500}})", R"({"id":"WAGER","data":{}})",
      R"({"id":"RESULT","data":{"win":0}})", R"({"id":"INSUFFICIENT_FUND","data":{"bet":0,"betTarget":5000}})",
      R"({"id":"INSUFFICIENT_FUND","data":{"bet":200,"betTarget":5000}})"},
     {"win 0", "round", "meta 0/0", "out of coins 5000", "out of coins 200"},
     5000},
    {"EveriSpinButtonOnlyOnSlots",
     GamePackageType::Everi,
     {R"({"id":"WAGER_REQUESTED","data":{"bet":500}})", R"({"id":"WAGER","data":{"bet":500}})"},
     {"xp 500", "shown -500", "sink spin 500"},
     4500,
     GameType::Keno},
    {"DoubleOrNothingRound",
     GamePackageType::DoubleOrNothing,
     {R"({"event":"loaded"})", R"({"event":"round_start","bet":100})", R"({"event":"round_wager","wager":100})",
      R"({"event":"round_result","win":300,"bet":100})", R"({"event":"round_complete"})"},
     {"xp 100", "shown -100", "sink bet 100 shake_it_up_gameplay", "shown +300",
      "source shake_it_up_win 300 shake_it_up_gameplay", "win 300", "meta 300/100", "round"},
     5200},
    {"DoubleOrNothingTutorialLeavesTheBalance",
     GamePackageType::DoubleOrNothing,
     {R"({"event":"tutorial_started"})", R"({"event":"round_start","bet":100})", R"({"event":"tutorial_bet","bet":40})",
      R"({"event":"tutorial_result","win":50})", R"({"event":"round_result","win":0})",
      R"({"event":"tutorial_completed"})", R"({"event":"round_start","bet":100})", R"({"event":"exit_game"})"},
     {"sink bet 100 shake_it_up_tutorial", "sink bet 40 shake_it_up_tutorial", "shown +50",
      "source shake_it_up_win 50 shake_it_up_tutorial", "round", "win 0", "meta 0/0", "xp 100", "shown -100",
      "sink bet 100 shake_it_up_gameplay", "leave double or nothing"},
     4950},
    {"AGSRound",
     GamePackageType::AGS,
     {R"({"action":"gameLoadingEnded"})", R"({"action":"stakeUpdate","data":{"stake":500}})",
      R"({"action":"gameRoundStarted"})", R"({"action":"winningsUpdate","data":{"winnings":1200}})",
      R"({"action":"gameRoundEnded"})"},
     {"spin button 500", "xp 500", "shown -500", "sink spin 500", "shown +1200", "source line_win 1200", "win 1200",
      "round", "meta 1200/500"},
     5700},
    {"AGSFeaturePaysAtItsFirstRoundEnd",
     GamePackageType::AGS,
     {R"({"action":"stakeUpdate","data":{"stake":200}})", R"({"action":"bonusGameRecovering"})",
      R"({"action":"gameRoundStarted"})", R"({"action":"winningsUpdate","data":{"winnings":300}})",
      R"({"action":"gameRoundEnded"})", R"({"action":"disableFeatureMode"})", R"({"action":"gameRoundEnded"})",
      R"({"action":"gameRoundEnded"})"},
     // The page settles what it reported last, each time it ends a round.
     {"shown +300", "source line_win 300", "win 300", "round", "meta 300/200", "shown +300", "source line_win 300",
      "win 300", "round", "meta 300/200"},
     5600},
    {"RisingDigitalBaseRound",
     GamePackageType::RisingDigital,
     {R"({"event":{"name":"GameLoadingProgress","Value":100}})",
      R"({"state":{"name":"RoundStart","gameType":"BaseGame","creditsBet":25,"creditsDenom":4}})",
      R"({"state":{"name":"RoundCompleted","gameType":"BaseGame","creditsWon":2.5,"creditsDenom":3}})",
      R"({"state":{"name":"RoundStart","gameType":"BaseGame","creditsDenom":4}})",
      R"({"state":{"name":"RoundCompleted","creditsWon":7}})"},
     {"spin button 100", "xp 100", "shown -100", "sink spin 100", "shown +8", "source line_win 8", "win 8", "round",
      "meta 8/100", "spin button 4", "xp 4", "shown -4", "sink spin 4", "win 0", "round", "meta 0/4"},
     4904},
    {"RisingDigitalFreeGamesPayTogether",
     GamePackageType::RisingDigital,
     {R"({"state":{"name":"RoundStart","gameType":"BaseGame","creditsBet":10,"creditsDenom":5}})",
      R"({"state":{"name":"RoundCompleted","gameType":"BaseGame","creditsWon":50,"creditsDenom":1,"triggeredFreeGames":true}})",
      R"({"state":{"name":"RoundStart","gameType":"FreeGame","creditsBet":10,"creditsDenom":5}})",
      R"({"state":{"name":"RoundCompleted","gameType":"FreeGame","creditsWon":20,"creditsDenom":1,"freeRemaining":2}})",
      R"({"state":{"name":"RoundCompleted","gameType":"FreeGame","creditsWon":30,"creditsDenom":1,"freeRemaining":1}})",
      R"({"state":{"name":"RoundCompleted","gameType":"FreeGame","creditsWon":10,"creditsDenom":1}})"},
     {"spin button 50", "xp 50", "shown -50", "sink spin 50", "shown +110", "source line_win 110", "win 110", "round",
      "meta 110/50"},
     5060},
    {"RisingDigitalFreeGameWithNoneLeftDoesNotEndTheSequence",
     GamePackageType::RisingDigital,
     {R"({"state":{"name":"RoundStart","gameType":"BaseGame","creditsBet":10}})",
      R"({"state":{"name":"RoundCompleted","gameType":"FreeGame","creditsWon":5,"creditsDenom":1,"freeRemaining":0}})",
      R"({"state":{"name":"RoundCompleted","gameType":"BaseGame","creditsWon":3,"creditsDenom":1,"freeRemaining":0}})"},
     {"spin button 10", "xp 10", "shown -10", "sink spin 10", "shown +8", "source line_win 8", "win 8", "round",
      "meta 8/10"},
     4998},
    {"OddsworksRound",
     GamePackageType::Oddsworks,
     {R"({"msgId":"rg2xcLaunchGameDone"})", R"({"msgId":"rg2xcGameWagerUpdated","value":200})",
      R"({"msgId":"rg2xcGameStatusChange","status":"gameOpenPlay"})",
      R"({"msgId":"rg2xcGameStatusChange","status":"gameOpenPlay"})", R"({"msgId":"rg2xcGameWonUpdated","value":300})",
      R"({"msgId":"rg2xcGameWonUpdated","value":100})", R"({"msgId":"rg2xcGameStatusChange","status":"gameIdle"})",
      R"({"msgId":"rg2xcGameStatusChange","status":"gameSettlePlay"})"},
     {"spin button 200", "xp 200", "shown -200", "sink spin 200", "shown +300", "source line_win 300", "win 300",
      "round", "meta 300/200"},
     5100},
    {"WazdanRoundsAndFreeSpins",
     GamePackageType::Wazdan,
     {R"({"method":"WGEAPI.status.press_to_play"})", R"({"method":"WGEAPI.roundStarted","bet":20})",
      R"({"method":"WGEAPI.roundEnded","win":50})", R"({"method":"WGEAPI.roundStarted","bet":50})",
      R"({"method":"WGEAPI.freeSpinsStart"})", R"({"method":"WGEAPI.roundStarted","bet":50})",
      R"({"method":"WGEAPI.roundEnded","win":500})", R"({"method":"WGEAPI.bonusPurchase","bet":100})",
      R"({"method":"WGEAPI.freeSpinsEnd"})", R"({"method":"WGEAPI.roundEnded"})"},
     {"spin button 0", "xp 20", "shown -20", "sink spin 20", "shown +50", "source line_win 50", "win 50", "round",
      "meta 50/20", "spin button 20", "xp 50", "shown -50", "sink spin 50", "xp 100", "shown -100",
      "sink bonus_game 100", "win 0", "round", "meta 0/100"},
     4880},
    {"High5RepeatsCountOnce",
     GamePackageType::High5,
     {R"({"type":{"name":"LoadingCompletedEvent"}})", R"({"type":{"name":"RoundStartedEvent"},"bet":40})",
      R"({"type":{"name":"RoundStartedEvent"},"bet":40})", R"({"type":{"name":"RoundEndedEvent"},"win":100})",
      R"({"type":{"name":"RoundEndedEvent"},"win":100})",
      R"({"type":{"name":"ErrorEvent"},"error":{"name":"InsufficientFunds"}})"},
     {"spin button 0", "xp 40", "shown -40", "sink spin 40", "shown +100", "source line_win 100", "win 100", "round",
      "meta 100/40"},
     5060},
    {"UnsignedInHousePage",
     GamePackageType::InHouse,
     {R"({"event":"loaded"})", R"({"event":"out_of_credits"})", R"({"event":"round_complete"})"},
     {"out of coins 0", "win 250", "round", "meta 250/0"},
     5000},
    // A page that states an amount no coin balance can take books nothing of it; the rest of the message counts.
    {"NegativeAndHugeAmountsBookNothing",
     GamePackageType::Everi,
     {R"({"id":"WAGER","data":{"bet":-500}})", R"({"id":"RESULT","data":{"win":-5}})",
      R"({"id":"RESULT","data":{"win":99999999999999999999}})", R"({"id":"WAGER_REQUESTED","data":{"bet":-1}})"},
     {"win 0", "round", "meta 0/0", "win 0", "round", "meta 0/0", "spin button 0"},
     5000},
    {"AGSIgnoresANegativeStake",
     GamePackageType::AGS,
     {R"({"action":"stakeUpdate","data":{"stake":500}})", R"({"action":"stakeUpdate","data":{"stake":-500}})",
      R"({"action":"winningsUpdate","data":{"winnings":-2000}})", R"({"action":"gameRoundStarted"})",
      R"({"action":"gameRoundEnded"})"},
     {"spin button 500", "xp 500", "shown -500", "sink spin 500", "win 0", "round", "meta 0/500"},
     4500},
    {"RisingDigitalOverflowBooksNothing",
     GamePackageType::RisingDigital,
     {R"({"state":{"name":"RoundStart","gameType":"BaseGame","creditsBet":4611686018427387904,"creditsDenom":4}})",
      R"({"state":{"name":"RoundStart","gameType":"BaseGame","creditsBet":-25,"creditsDenom":4}})",
      R"({"state":{"name":"RoundCompleted","gameType":"BaseGame","creditsWon":1e300,"creditsDenom":2}})",
      R"({"state":{"name":"RoundCompleted","gameType":"BaseGame","creditsWon":-3,"creditsDenom":2}})"},
     {"spin button 0", "spin button 0", "win 0", "round", "meta 0/0", "win 0", "round", "meta 0/0"},
     5000},
    {"OtherDialectsIgnoreBrokenAmounts",
     GamePackageType::Wazdan,
     {R"({"method":"WGEAPI.roundStarted","bet":-50})", R"({"method":"WGEAPI.roundEnded","win":-50})",
      R"({"method":"WGEAPI.bonusPurchase","bet":-100})"},
     {"win 0", "round", "meta 0/0"},
     5000},
};

class RecordedRoundTest : public test::WebGameTest, public testing::WithParamInterface<RecordedRound> {};

TEST_P(RecordedRoundTest, MovesCoinsAsThePageReported) {
    const RecordedRound& play = GetParam();
    OpenPage(play.packageType, play.gameType);
    // Used where the page names no win: the unsigned in-house round_complete reports "win 250"
    // from here. It writes no "shown" line, so that play still ends at 5000.
    screen.winByBalance = 250;
    // Posted without a signature; the empty error list at the end shows that the pages in this
    // table are not held to one.
    for (const char* message : play.messages) Post(message);
    EXPECT_THAT(casino.Take(), ElementsAreArray(play.ledger));
    EXPECT_EQ(casino.coins, play.coinsAfter);
    EXPECT_THAT(errors.Take(), IsEmpty());
}

// The last argument names each case after its row, as in
// EveryDialect/RecordedRoundTest.MovesCoinsAsThePageReported/EveriWagerAndResult, so that a single
// play can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(EveryDialect, RecordedRoundTest, testing::ValuesIn(kRecordedRounds),
                         [](const auto& info) { return std::string(info.param.name); });

/// A play of round starts and ends in which some amounts are broken, written short: "start 40", "end -5", "end" (no
/// win), "start huge" (one past 2^53, the largest whole number that a page's script holds exactly). A broken amount
/// books nothing, but its message still opens or closes the round.
struct RoundWithBrokenAmount {
    const char* name;
    GamePackageType packageType;
    // The rows with 30 coins cannot cover their first bet of 40, which leaves an out-of-coins
    // notice pending for the next end to report.
    std::int64_t coinsBefore;
    std::vector<const char*> steps;
    std::vector<const char*> ledger;
    std::int64_t coinsAfter;
    // The value of m_roundState after the last step. In the High5 rows it is 1 when that step is a
    // start and 2 when it is an end, broken amount or not; the Wazdan row ends at 0.
    int roundState;
};

constexpr std::int64_t kCoins = 5000;

// A refused start opens the round without a charge and leaves the last good bet in place, so
// "start -40, end 60" after a bet of 40 reports 60/40 and the first row ends at 5000 - 40 + 100 +
// 60 = 5120. Since the round is open, a sound start after it is a repeat and is not charged
// either. The spin button line carries the bet of the round before, hence 0 at first and 40 ahead
// of the 30. High5 drops a second end, whereas Wazdan books each one, as its two closing "win 0"
// groups show.
const RoundWithBrokenAmount kRoundsWithBrokenAmounts[] = {
    {"RefusedStartThenRealEnd",
     GamePackageType::High5,
     kCoins,
     {"start 40", "end 100", "start -40", "end 60"},
     {"spin button 0", "xp 40", "shown -40", "sink spin 40", "shown +100", "source line_win 100", "win 100", "round",
      "meta 100/40", "shown +60", "source line_win 60", "win 60", "round", "meta 60/40"},
     5120,
     2},
    {"HugeStartThenRealEnd",
     GamePackageType::High5,
     kCoins,
     {"start 40", "end 0", "start huge", "end 70"},
     {"spin button 0", "xp 40", "shown -40", "sink spin 40", "win 0", "round", "meta 0/40", "shown +70",
      "source line_win 70", "win 70", "round", "meta 70/40"},
     5030,
     2},
    {"RefusedEndThenRealStart",
     GamePackageType::High5,
     kCoins,
     {"start 40", "end -100", "start 30", "end 50"},
     {"spin button 0", "xp 40", "shown -40", "sink spin 40", "win 0", "round", "meta 0/40", "spin button 40", "xp 30",
      "shown -30", "sink spin 30", "shown +50", "source line_win 50", "win 50", "round", "meta 50/30"},
     4980,
     2},
    // Settled at once with nothing won, so that the end after it is a repeat, as it would be after any other end.
    {"RefusedEndSettlesTheRoundWithNoWin",
     GamePackageType::High5,
     kCoins,
     {"start 40", "end huge", "end 100"},
     {"spin button 0", "xp 40", "shown -40", "sink spin 40", "win 0", "round", "meta 0/40"},
     4960,
     2},
    {"RefusedEndReportsThePendingOutOfCoins",
     GamePackageType::High5,
     30,
     {"start 40", "end -5", "start 20"},
     {"spin button 0", "out of coins 40", "spin button 40", "xp 20", "shown -20", "sink spin 20"},
     10,
     1},
    {"HugeEndReportsThePendingOutOfCoins",
     GamePackageType::High5,
     30,
     {"start 40", "end huge"},
     {"spin button 0", "out of coins 40"},
     30,
     2},
    {"RepeatsWithBrokenAmountsStayRepeats",
     GamePackageType::High5,
     kCoins,
     {"start 40", "start -40", "start 40", "end 100", "end -1", "end 100"},
     {"spin button 0", "xp 40", "shown -40", "sink spin 40", "shown +100", "source line_win 100", "win 100", "round",
      "meta 100/40"},
     5060,
     2},
    {"RefusedStartCountsAsTheStart",
     GamePackageType::High5,
     kCoins,
     {"start 40", "end 100", "start huge", "start 10"},
     {"spin button 0", "xp 40", "shown -40", "sink spin 40", "shown +100", "source line_win 100", "win 100", "round",
      "meta 100/40"},
     5060,
     1},
    {"WazdanRefusedEndReportsThePendingOutOfCoins",
     GamePackageType::Wazdan,
     30,
     {"start 40", "end -5", "start 20", "end huge", "end"},
     {"spin button 0", "out of coins 40", "spin button 40", "xp 20", "shown -20", "sink spin 20", "win 0", "round",
      "meta 0/20", "win 0", "round", "meta 0/20"},
     10,
     0},
};

/// The page's message for one short step, in the play's dialect.
std::string RoundMessage(GamePackageType packageType, const std::string& step) {
    const bool start = step.starts_with("start");
    const std::size_t space = step.find(' ');
    // A step with no space, such as "end", yields an empty amount, and the member is then left out
    // altogether rather than sent as 0. With Wazdan, "start 40" becomes
    // {"method":"WGEAPI.roundStarted","bet":40}.
    std::string amount = space == std::string::npos ? "" : step.substr(space + 1);
    // Gives 9007199254740993. It is built in 64-bit integers because a double cannot hold this
    // number and would round it back to 2^53, which is still within the limit.
    if (amount == "huge") amount = std::to_string((std::int64_t{1} << 53) + 1);
    const std::string entry = amount.empty() ? "" : std::string(",\"") + (start ? "bet" : "win") + "\":" + amount;
    if (packageType == GamePackageType::Wazdan)
        return std::string(R"({"method":"WGEAPI.)") + (start ? "roundStarted" : "roundEnded") + "\"" + entry + "}";
    // Each type other than Wazdan gets the High5 form, so a row in a third dialect needs its own
    // branch here.
    return std::string(R"({"type":{"name":")") + (start ? "RoundStartedEvent" : "RoundEndedEvent") + "\"}" + entry +
           "}";
}

// Googletest finds this overload through the argument's namespace and prints the row's name in
// failures instead of the bytes of the struct. It has to stay in the same namespace as the struct.
void PrintTo(const RoundWithBrokenAmount& play, std::ostream* out) { *out << play.name; }

class RoundWithBrokenAmountTest : public test::WebGameTest,
                                  public testing::WithParamInterface<RoundWithBrokenAmount> {};

TEST_P(RoundWithBrokenAmountTest, MovesTheRoundOnAndBooksNothingOfTheBrokenAmount) {
    const RoundWithBrokenAmount& play = GetParam();
    // Overrides the fixture's balance before the first message, since the first start is already
    // weighed against it.
    casino.coins = play.coinsBefore;
    OpenPage(play.packageType);
    for (const char* step : play.steps) Post(RoundMessage(play.packageType, step));
    EXPECT_THAT(casino.Take(), ElementsAreArray(play.ledger));
    EXPECT_EQ(casino.coins, play.coinsAfter);
    EXPECT_EQ(round->m_roundState, play.roundState);
    // Checked for each row: where a bet could not be covered, the end with the broken amount must
    // both report the shortage and clear the flag, or a later end would report it once more.
    EXPECT_FALSE(round->m_isOutOfCoinsPending);
    EXPECT_THAT(errors.Take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(High5AndWazdan, RoundWithBrokenAmountTest, testing::ValuesIn(kRoundsWithBrokenAmounts),
                         [](const auto& info) { return std::string(info.param.name); });

/// A HUD that only knows whether its buttons are locked.
struct LockingHud : tarnwick::TWCasinoHUD {
    LockingHud() : TWCasinoHUD(0, 0, 0, 0) {}
    void Purge() override {}
    void DisableAllButtons() override { locked = true; }
    void EnableAllButtons() override { locked = false; }
    // Starts unlocked, so a play that never locks the HUD passes as well; what the test catches is
    // a lock that no later message lifts.
    bool locked = false;
};

/// A round of one dialect in which a field is broken (below 0, or past 2^53): none of it is booked, as if it were
/// absent, and the rest of its message runs, so the round ends, the HUD is freed and a sound win beside it is paid.
struct RoundWithBrokenField {
    const char* name;
    GamePackageType packageType;
    std::vector<const char*> messages;
    std::vector<const char*> ledger;
    std::int64_t coinsAfter;
};

// An Everi RESULT reports the bet it names itself, so a broken one gives 1200/0 even though 500
// was charged, and the balance is still 5000 - 500 + 1200 = 5700. In INSUFFICIENT_FUND a broken
// bet counts as 0, which makes betTarget the reported amount; with both unusable the report says
// 0. In the double-or-nothing play the closing "round" comes from the tutorial result, whose -50
// is not booked.
const RoundWithBrokenField kEveriBrokenFields[] = {
    {"BrokenWinEndsTheRound",
     GamePackageType::Everi,
     {R"({"id":"WAGER_REQUESTED","data":{"bet":500}})", R"({"id":"WAGER","data":{"bet":500}})",
      R"({"id":"RESULT","data":{"win":-5,"bet":500}})"},
     {"spin button 500", "xp 500", "shown -500", "sink spin 500", "win 0", "round", "meta 0/500"},
     4500},
    {"BrokenBetBesideASoundWin",
     GamePackageType::Everi,
     {R"({"id":"WAGER_REQUESTED","data":{"bet":500}})", R"({"id":"WAGER","data":{"bet":500}})",
      R"({"id":"RESULT","data":{"win":1200,"bet":9007199254740993}})"},
     {"spin button 500", "xp 500", "shown -500", "sink spin 500", "shown +1200", "source line_win 1200", "win 1200",
      "round", "meta 1200/0"},
     5700},
    {"BrokenWagerIsNotCharged",
     GamePackageType::Everi,
     {R"({"id":"WAGER_REQUESTED","data":{"bet":-1}})", R"({"id":"WAGER","data":{"bet":-500}})",
      R"({"id":"RESULT","data":{"win":100}})"},
     {"spin button 0", "shown +100", "source line_win 100", "win 100", "round", "meta 100/0"},
     5100},
    {"BrokenShortfall",
     GamePackageType::Everi,
     {R"({"id":"INSUFFICIENT_FUND","data":{"bet":-1,"betTarget":5000}})",
      R"({"id":"INSUFFICIENT_FUND","data":{"bet":0,"betTarget":-5000}})"},
     {"out of coins 5000", "out of coins 0"},
     5000},
    {"DoubleOrNothingBrokenWinAndBrokenBet",
     GamePackageType::DoubleOrNothing,
     {R"({"event":"round_start","bet":100})", R"({"event":"round_result","win":9007199254740993,"bet":100})",
      R"({"event":"round_result","win":300,"bet":-1})", R"({"event":"tutorial_result","win":-50})"},
     {"xp 100", "shown -100", "sink bet 100 shake_it_up_gameplay", "win 0", "meta 0/100", "shown +300",
      "source shake_it_up_win 300 shake_it_up_gameplay", "win 300", "meta 300/0", "round"},
     5200},
};

// A broken factor spoils the whole product: 2 credits at denomination -3 pay 0, and -25 at 4
// charges nothing, while the sound win of 2 x 3 = 6 is still paid, leaving 5006. Among free games
// the broken one adds nothing to the held sum, so 50 + 10 = 60 is paid at the end.
const RoundWithBrokenField kAgsAndRisingDigitalBrokenFields[] = {
    // The broken news of a win does not leave the last round's win to be paid again.
    {"AGSBrokenWinningsPayNothing",
     GamePackageType::AGS,
     {R"({"action":"stakeUpdate","data":{"stake":100}})", R"({"action":"gameRoundStarted"})",
      R"({"action":"winningsUpdate","data":{"winnings":300}})", R"({"action":"gameRoundEnded"})",
      R"({"action":"gameRoundStarted"})", R"({"action":"winningsUpdate","data":{"winnings":-300}})",
      R"({"action":"gameRoundEnded"})"},
     {"spin button 100", "xp 100", "shown -100", "sink spin 100", "shown +300", "source line_win 300", "win 300",
      "round", "meta 300/100", "spin button 100", "xp 100", "shown -100", "sink spin 100", "win 0", "round",
      "meta 0/100"},
     5100},
    {"RisingDigitalBrokenWinEndsTheRound",
     GamePackageType::RisingDigital,
     {R"({"state":{"name":"RoundStart","gameType":"BaseGame","creditsBet":25,"creditsDenom":4}})",
      R"({"state":{"name":"RoundCompleted","gameType":"BaseGame","creditsWon":2,"creditsDenom":-3}})"},
     {"spin button 100", "xp 100", "shown -100", "sink spin 100", "win 0", "round", "meta 0/100"},
     4900},
    {"RisingDigitalBrokenBetIsNotCharged",
     GamePackageType::RisingDigital,
     {R"({"state":{"name":"RoundStart","gameType":"BaseGame","creditsBet":-25,"creditsDenom":4}})",
      R"({"state":{"name":"RoundCompleted","gameType":"BaseGame","creditsWon":2,"creditsDenom":3}})"},
     {"spin button 0", "shown +6", "source line_win 6", "win 6", "round", "meta 6/0"},
     5006},
    {"RisingDigitalBrokenFreeGameAddsNothing",
     GamePackageType::RisingDigital,
     {R"({"state":{"name":"RoundStart","gameType":"BaseGame","creditsBet":10,"creditsDenom":5}})",
      R"({"state":{"name":"RoundCompleted","gameType":"BaseGame","creditsWon":50,"creditsDenom":1,"triggeredFreeGames":true}})",
      R"({"state":{"name":"RoundCompleted","gameType":"FreeGame","creditsWon":1e300,"creditsDenom":2,"freeRemaining":1}})",
      R"({"state":{"name":"RoundCompleted","gameType":"FreeGame","creditsWon":10,"creditsDenom":1}})"},
     {"spin button 50", "xp 50", "shown -50", "sink spin 50", "shown +60", "source line_win 60", "win 60", "round",
      "meta 60/50"},
     5010},
};

// The High5 end with the huge win settles the round at 0. The sound 100 after it is then a repeat,
// and the balance stays at 5000 - 40 = 4960.
const RoundWithBrokenField kWazdanAndHigh5BrokenFields[] = {
    {"WazdanBrokenWinEndsTheRound",
     GamePackageType::Wazdan,
     {R"({"method":"WGEAPI.roundStarted","bet":40})", R"({"method":"WGEAPI.roundEnded","win":-5})"},
     {"spin button 0", "xp 40", "shown -40", "sink spin 40", "win 0", "round", "meta 0/40"},
     4960},
    {"High5HugeWinEndsTheRoundAndItsRepeatPaysNothing",
     GamePackageType::High5,
     {R"({"type":{"name":"RoundStartedEvent"},"bet":40})",
      R"({"type":{"name":"RoundEndedEvent"},"win":9007199254740993})",
      R"({"type":{"name":"RoundEndedEvent"},"win":100})"},
     {"spin button 0", "xp 40", "shown -40", "sink spin 40", "win 0", "round", "meta 0/40"},
     4960},
};

void PrintTo(const RoundWithBrokenField& play, std::ostream* out) { *out << play.name; }

class RoundWithBrokenFieldTest : public test::WebGameTest, public testing::WithParamInterface<RoundWithBrokenField> {
protected:
    // The body runs after the member initialisers, so hud already holds its object here although
    // it is declared further down.
    RoundWithBrokenFieldTest() { tarnwick::TWCasinoManager::GetInstance()->setHUD(hud.Get()); }
    // Runs before the hud member is released, so the casino manager, which outlives the test, does
    // not go on naming this test's HUD.
    ~RoundWithBrokenFieldTest() override { tarnwick::TWCasinoManager::GetInstance()->setHUD(nullptr); }

    Ref<LockingHud> hud = MakeRef<LockingHud>();
};

TEST_P(RoundWithBrokenFieldTest, BooksNoneOfItAndEndsTheRound) {
    const RoundWithBrokenField& play = GetParam();
    OpenPage(play.packageType);
    for (const char* message : play.messages) Post(message);
    EXPECT_THAT(casino.Take(), ElementsAreArray(play.ledger));
    EXPECT_EQ(casino.coins, play.coinsAfter);
    EXPECT_FALSE(hud->locked) << "the round's end frees the HUD";
    EXPECT_THAT(errors.Take(), IsEmpty());
}

// The same test runs over three tables. Googletest tells the instantiations of one suite apart by
// their first argument, so each needs a prefix of its own.
INSTANTIATE_TEST_SUITE_P(EveriAndDoubleOrNothing, RoundWithBrokenFieldTest, testing::ValuesIn(kEveriBrokenFields),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(AGSAndRisingDigital, RoundWithBrokenFieldTest,
                         testing::ValuesIn(kAgsAndRisingDigitalBrokenFields),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(WazdanAndHigh5, RoundWithBrokenFieldTest, testing::ValuesIn(kWazdanAndHigh5BrokenFields),
                         [](const auto& info) { return std::string(info.param.name); });

class ProviderDialectTest : public test::WebGameTest {};

TEST_F(ProviderDialectTest, AGSRoundThatTheBalanceCannotCoverEndsOutOfCoins) {
    casino.coins = 600;
    OpenPage(GamePackageType::AGS);
    dorodavir::WebViewRequest view;
    view.name = kMachineName;
    view.userId = kPlayerKey;
    view.packageType = GamePackageType::AGS;
    view.launchUrl = "https://ags.example/game";
    dorodavir::WebviewBaseScreen::LoadWebView(view);
    // The first pass takes the balance from 600 to 100. The second cannot cover its 500, so it
    // books no xp, charge, win or round line, only the out-of-coins notice, and the balance stays
    // at 100.
    for (int round = 0; round < 2; ++round) {
        Post(R"({"action":"stakeUpdate","data":{"stake":500}})");
        Post(R"({"action":"gameRoundStarted"})");
        Post(R"({"action":"gameRoundEnded"})");
    }
    EXPECT_THAT(casino.Take(), ElementsAre("spin button 500", "xp 500", "shown -500", "sink spin 500", "win 0", "round",
                                           "meta 0/500", "spin button 500", "out of coins 500"));
    EXPECT_EQ(casino.coins, 100);
    EXPECT_FALSE(round->m_isOutOfCoinsPending);
    // One reload over the two rounds: the round that was paid for does not cause one of its own.
    EXPECT_EQ(Java().CallsTo("Reload").size(), 1u);

    // A balance equal to the bet is enough.
    casino.coins = 500;
    // No new stakeUpdate is posted, so the stake of 500 from the loop still holds and takes the
    // balance to exactly 0.
    Post(R"({"action":"gameRoundStarted"})");
    EXPECT_EQ(casino.coins, 0);
}

TEST_F(ProviderDialectTest, OddsworksRoundThatTheBalanceCannotCoverStaysClosed) {
    casino.coins = 100;
    OpenPage(GamePackageType::Oddsworks);
    Post(R"({"msgId":"rg2xcLaunchGameDone"})");
    Post(R"({"msgId":"rg2xcGameWagerUpdated","value":200})");
    Post(R"({"msgId":"rg2xcGameStatusChange","status":"gameOpenPlay"})");
    // The shortage is reported at gameOpenPlay itself, without waiting for a message that ends the
    // round, so nothing stays pending. With 100 coins against 200 the round is not opened, and no
    // spin button line is written.
    EXPECT_THAT(casino.Take(), ElementsAre("out of coins 200"));
    EXPECT_FALSE(round->m_isRoundInPlay);
    EXPECT_FALSE(round->m_isOutOfCoinsPending);
}

TEST_F(ProviderDialectTest, ExitRequestsLeaveTheMachineOnce) {
    OpenPage(GamePackageType::High5);
    for (int press = 0; press < 2; ++press)
        Post(R"({"type":{"name":"NavigationEvent"},"navigationTarget":{"name":"Exit"}})");
    Post(R"({"type":{"name":"NavigationEvent"},"navigationTarget":"Exit"})");
    // Three requests were posted, the last with its target as plain text instead of an object, and
    // they raise one event between them.
    EXPECT_EQ(Delegate().CountEvents("BackButton"), 1);

    OpenPage(GamePackageType::Wazdan);
    Post(R"({"method":"WGEAPI.status.exit"})");
    // The count runs on across both pages, so the 2 means that the newly opened page may ask for
    // its own exit once.
    EXPECT_EQ(Delegate().CountEvents("BackButton"), 2);
}

TEST_F(ProviderDialectTest, High5ErrorsOtherThanFundsAreReportedAsPageFailures) {
    OpenPage(GamePackageType::High5);
    const std::string error = R"({"error":{"name":"NetworkLost"},"type":{"name":"ErrorEvent"}})";
    Post(error);
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].title, "High5_Error");
    EXPECT_EQ(reports[0].message,
              "eyJlcnJvciI6eyJuYW1lIjoiTmV0d29ya0xvc3QifSwidHlwZSI6eyJuYW1lIjoiRXJyb3JFdmVudCJ9fQ==");
    // The page failure reaches the screen as well as the error report, once in each.
    EXPECT_EQ(screen.pageErrors, 1);

    // Short of coins after a round that could not be charged.
    casino.coins = 10;
    // With 10 coins the bet of 40 cannot be charged and the shortage is left pending. The first
    // InsufficientFunds error reports it as 40; the second finds nothing pending and books
    // nothing.
    Post(R"({"type":{"name":"RoundStartedEvent"},"bet":40})");
    Post(R"({"type":{"name":"ErrorEvent"},"error":{"name":"InsufficientFunds"}})");
    Post(R"({"type":{"name":"ErrorEvent"},"error":{"name":"InsufficientFunds"}})");
    EXPECT_THAT(casino.Take(), ElementsAre("spin button 0", "out of coins 40"));
}

TEST_F(ProviderDialectTest, RisingDigitalReportsTheLoadOnce) {
    OpenPage(GamePackageType::RisingDigital);
    // Set by hand so that the check at the end can see the load clear it.
    tarnwick::TWMachineManager::GetInstance()->setMachineLoadStarted(true);
    Post(R"({"event":{"name":"GameLoadingProgress","Value":99}})");
    EXPECT_TRUE(round->m_loadCount == 0);
    Post(R"({"event":{"name":"GameLoadingProgress","Value":100}})");
    // A second sign that the game is loaded, after progress has already reached 100; it must not
    // raise the count to 2. Progress of 99 did not count at all.
    Post(R"({"state":{"name":"GameLoaded"}})");
    EXPECT_EQ(round->m_loadCount, 1);
    EXPECT_FALSE(tarnwick::TWMachineManager::GetInstance()->getMachineLoadStarted());
}

TEST_F(ProviderDialectTest, DualOrientationTurnsOnAtTheSecondSignOfLife) {
    // Set before the page is opened, so the machine is already marked for both orientations when
    // its first message arrives.
    record.dualOrientation = true;
    OpenPage(GamePackageType::Everi);
    Post(R"({"id":"GAME_LOADED"})");
    EXPECT_FALSE(velisto::EngineUtils::GetInstance()->getAutoRotateMode());
    // The same message as before: it is the second arrival that turns rotation on, not a different
    // kind of message.
    Post(R"({"id":"GAME_LOADED"})");
    EXPECT_TRUE(velisto::EngineUtils::GetInstance()->getAutoRotateMode());
}

} // namespace
