/*
 * Sends the messages of the game machines through the challenge layer and checks which objectives
 * move, and by how much. A test sets the current machine type, sends JSON results and compares
 * progress before and after, which covers the translation from message to action as well as the
 * counting. The machine type has to be set first, because the same event name, machine_result, is
 * used by all the games. Bingo differs from the rest: its games are held back and count only once
 * a refresh of the saved record triggers them.
 */
#include "tests/features/challenges/ChallengeTest.h"

#include <cstdlib>
#include <map>

namespace {

using tarnwick::TWMachineCategory;

// One set of one quest per objective, each far from its target, so that every result only adds.
constexpr const char* kEveryGame = R"({
    "Conditions": [
        {"id":"slots","condition":"E","type":"GENRE","values":["SLOTS"]},
        {"id":"poker","condition":"E","type":"GENRE","values":["POKER"]},
        {"id":"blackjack","condition":"E","type":"GENRE","values":["BLACKJACK"]},
        {"id":"bingo","condition":"E","type":"GENRE","values":["BINGO"]},
        {"id":"keno","condition":"E","type":"GENRE","values":["KENO"]},
        {"id":"big","condition":"E","type":"SR","values":["sr_2"]},
        {"id":"free","condition":"E","type":"SGT","values":["sgt_1"]},
        {"id":"dealt","condition":"E","type":"PS","values":["ps_1"]},
        {"id":"drawn","condition":"E","type":"PS","values":["ps_2"]},
        {"id":"queen","condition":"E","type":"PC","values":["pc_11"]},
        {"id":"hand","condition":"E","type":"BJD","values":["bjd_0"]},
        {"id":"deal","condition":"E","type":"BJD","values":["bjd_1"]},
        {"id":"push","condition":"E","type":"BJR","values":["bjr_3"]},
        {"id":"won","condition":"E","type":"KR","values":["kr_1"]}],
    "Objectives": [
        {"id":"spins","count":1000,"updateType":"incrementer","conditions":["slots"]},
        {"id":"bigWins","count":1000,"updateType":"incrementer","conditions":["slots","big"]},
        {"id":"freeSpins","count":1000,"updateType":"win_amount","conditions":["slots","free"]},
        {"id":"dealtHands","count":1000,"updateType":"incrementer","conditions":["poker","dealt"]},
        {"id":"drawnHands","count":1000,"updateType":"win_amount","conditions":["poker","drawn"]},
        {"id":"queens","count":1000,"updateType":"incrementer","conditions":["poker","queen"]},
        {"id":"hands","count":1000,"updateType":"incrementer","conditions":["blackjack","hand"]},
        {"id":"deals","count":100000,"updateType":"bet_amount","conditions":["blackjack","deal"]},
        {"id":"pushes","count":1000,"updateType":"incrementer","conditions":["blackjack","push"]},
        {"id":"bingos","count":1000,"updateType":"incrementer","conditions":["bingo"]},
        {"id":"daubs","count":1000,"updateType":"daub_count","conditions":["bingo"]},
        {"id":"kenoWins","count":1000,"updateType":"win_amount","conditions":["keno","won"]}],
    "ObjectiveLists": [{"id":"l","objectives":["spins","bigWins","freeSpins","dealtHands","drawnHands","queens",
                                               "hands","deals","pushes","bingos","daubs","kenoWins"]}],
    "Quests": [{"id":"q","objectiveLists":["l"],"rewardId":"r","questActionType":1,"buttonText":"GO"}],
    "QuestSets": [{"id":"s","questList":["q"]}],
    "QuestRewards": [{"id":"r","coins":1000,"points":40}],
    "questConfig": [{"questEnabled":true,"unlockAt":1}]})";

// Names the set s and the quest q, so any sheets used with it must define those two ids, as both
// sheets in use here do.
constexpr const char* kOneSet = R"({"questSets":["s"],"quests":["q"],"megaPoints":40,"megaReward":"Coins"})";

// Runs the sheets that cover all the games. With targets of 1000 and more, no objective completes
// during a test, so the counts keep growing and differences can be compared.
class QuestFeedTest : public test::ChallengeTest {
protected:
    QuestFeedTest() : ChallengeTest(kEveryGame, kOneSet) {}

    // An objective without progress has empty text, which atoll turns into 0, so a first result
    // can be measured like any later one.
    static std::int64_t Count(const std::string& objective) { return std::atoll(Progress(objective, "ct").c_str()); }
};

// The percent-marked words are placeholders, already inside quotes, so amounts arrive as JSON
// strings and not as numbers.
constexpr const char* kSlotResult =
    R"({"param":{"_machineAnalyticsID":"S_A","_totalBetAmount":"%BET%","_totalWinAmount":"%WIN%",
                 "_betStructure":["100","500"],"_gameResult":{"_numFreeSpinsToGenerate":"%FREE%"}}})";

// The default of no free spins is what most rounds need; the late bonus round passes 3.
std::string SlotResult(const char* bet, const char* win, const char* free = "0") {
    std::string text = kSlotResult;
    // The explicit pair at the front fixes the element type for the braced entries after it. Each
    // placeholder occurs once in the template, so replacing its first occurrence is enough;
    // renaming one there without changing it here would make find fail.
    for (const auto& [key, value] : {std::pair{"%BET%", bet}, {"%WIN%", win}, {"%FREE%", free}})
        text.replace(text.find(key), std::string(key).size(), value);
    return text;
}

// A hand of the queen of hearts (11) and four others, dealt and drawn.
constexpr const char* kPokerHand = R"({"_name":"Pair","_dealtCards":[11,24,3,4,5],"_holdStatus":[true,true,false],
    "_hand":{"_cards":[11,24,6,7,8],"_cardCount":5},"_ident":11,"_handWin":"%WIN%",
    "_handAnalyticsName":"Pair","_dealtHandAnalyticsName":"Pair"})";

// The 5 is the length of the placeholder and has to change along with it.
std::string PokerHand(const char* win) {
    std::string text = kPokerHand;
    return text.replace(text.find("%WIN%"), 5, win);
}

// A slot win of 1500 on a bet of 100 is exactly 15 bets and needs the BIG_WIN event to count as
// big, while 1501 is big by itself. A second trigger_interrupts adds no further spin. A free spin
// arrives without spin_started and with a bet of 0. In blackjack the entry with a bet of 0 is no
// hand, the hand that wins back its bet of 100 is the push, and the two sinks of 100 make one deal
// of 200.
TEST_F(QuestFeedTest, EachGameTypesResultsGiveTheActionsAndCountsOfItsRules) {
    // One game of three hands winning 10 + 0 + 5 = 15. The round that sends it twice expects 30
    // won and six hands dealt. Each hand gives a dealt and a drawn action, yet the queen is
    // counted once per hand, so the rise is six and not twelve.
    const std::string poker3 = "[" + PokerHand("10") + "," + PokerHand("0") + "," + PokerHand("5") + "]";
    const struct Round {
        const char* name;
        TWMachineCategory type;
        // Event names and their JSON, sent in this order. The order carries meaning for slots:
        // spin_started ahead of the result marks a paid spin, and trigger_interrupts closes it.
        std::vector<std::pair<std::string, std::string>> messages;
        // Lists only the objectives expected to move. One that is left out must stay unchanged, so
        // an empty map says that the round counts nothing, as for an unknown poker variant or a
        // blackjack result that is an object instead of an array.
        std::map<std::string, std::int64_t> added;
    } rounds[] = {
        {"paid slot spin with a big win",
         TWMachineCategory::Slots,
         {{"spin_started", "{}"},
          {"machine_result", SlotResult("100", "1500")},
          {"machine_event", R"({"name":"BIG_WIN"})"},
          {"trigger_interrupts", "{}"},
          {"trigger_interrupts", "{}"}},
         {{"spins", 1}, {"bigWins", 1}}},
        {"a win of more than 15 bets is big at once",
         TWMachineCategory::Slots,
         {{"spin_started", "{}"}, {"machine_result", SlotResult("100", "1501")}, {"trigger_interrupts", "{}"}},
         {{"spins", 1}, {"bigWins", 1}}},
        {"free spin counts at its result",
         TWMachineCategory::Slots,
         {{"machine_result", SlotResult("0", "70")}, {"trigger_interrupts", "{}"}},
         {{"spins", 1}, {"freeSpins", 70}, {"bigWins", 1}}}, // any win is more than 15 bets of 0
        {"a late bonus win is a second spin",
         TWMachineCategory::Slots,
         {{"spin_started", "{}"},
          {"machine_result", SlotResult("100", "0", "3")},
          {"machine_event", R"({"name":"TW_SLOTS_BONUS_GAME_WIN","param1":"500"})"},
          {"trigger_interrupts", "{}"}},
         {{"spins", 2}}},
        {"one poker hand, dealt and drawn",
         TWMachineCategory::Poker,
         {{"machine_result", R"({"param":{"_machineAnalyticsID":"VP_CP","_totalBetAmount":"50","_totalWinAmount":"50",
                                 "_gameResult":)" +
                                 PokerHand("0") + "}}"}},
         {{"dealtHands", 1}, {"drawnHands", 50}, {"queens", 1}}},
        {"two games of three hands",
         TWMachineCategory::Poker,
         {{"machine_result", R"({"param":{"_machineAnalyticsID":"VP_MSPT","_totalBetAmount":"50",
                                 "_totalWinAmount":"15","_gameResult":[)" +
                                 poker3 + "," + poker3 + "]}}"}},
         {{"dealtHands", 6}, {"drawnHands", 30}, {"queens", 6}}},
        {"an unknown poker variant",
         TWMachineCategory::Poker,
         {{"machine_result", R"({"param":{"_machineAnalyticsID":"VP_X","_gameResult":[)" + PokerHand("5") + "]}}"}},
         {}},
        {"blackjack hands and their deal",
         TWMachineCategory::Blackjack,
         {{"analytics_primary_sink", R"({"param":"BJ_1","value":"100"})"},
          {"analytics_primary_sink", R"({"param":"BJ_1","value":"100"})"},
          {"machine_result", R"({"param":{"_machineAnalyticsID":"BJ_1","_gameResult":[{"_bet":"0"},
                                 {"_bet":"100","_mode":"Split","_win":"100"},{"_bet":"100","_win":"0"}]}})"},
          {"analytics_primary_source", R"({"value":"100"})"},
          {"trigger_interrupts", "{}"}},
         {{"hands", 2}, {"pushes", 1}, {"deals", 200}}},
        {"a blackjack result of the wrong shape",
         TWMachineCategory::Blackjack,
         {{"machine_result", R"({"param":{"_machineAnalyticsID":"BJ_1","_gameResult":{"_bet":"100"}}})"}},
         {}},
        {"keno draws",
         TWMachineCategory::Keno,
         {{"machine_result",
           R"({"param":{"_machineAnalyticsID":"K_1","_totalBetAmount":"10","_totalWinAmount":"50"}})"},
          {"machine_result",
           R"({"param":{"_machineAnalyticsID":"K_1","_totalBetAmount":"10","_totalWinAmount":"0"}})"}},
         {{"kenoWins", 50}}},
        {"a game that no quest follows",
         TWMachineCategory::Trivia,
         {{"machine_result", SlotResult("100", "100")}, {"trigger_interrupts", "{}"}},
         {}},
    };
    // Leaves out bingos and daubs, which move only after a refresh and have a test of their own. A
    // new objective has to be added here, or the rounds will not check it.
    const std::vector<std::string> objectives = {"spins",  "bigWins", "freeSpins", "dealtHands", "drawnHands",
                                                 "queens", "hands",   "deals",     "pushes",     "kenoWins"};
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        // Set before any message goes out, since it decides how the results that follow are read.
        Game().setCurrentMachineType(round.type);
        // All rounds share one fixture and its progress, so counts carry over from round to round
        // and only the difference to this snapshot says what a round did.
        std::map<std::string, std::int64_t> before;
        for (const std::string& objective : objectives) before[objective] = Count(objective);
        for (const auto& [event, json] : round.messages) Send(event, json);
        for (const std::string& objective : objectives) {
            // Absent means an expected rise of 0, which also catches a result that leaks into
            // another game's objective.
            const auto expected = round.added.contains(objective) ? round.added.at(objective) : 0;
            EXPECT_EQ(Count(objective) - before[objective], expected) << objective;
        }
    }
}

// With a single hand the round's total win is the hand's win. It is written into the hand itself,
// so the 0 sent as _handWin becomes the 50 of _totalWinAmount.
TEST_F(QuestFeedTest, APokerHandOfOneMachineTakesTheRoundsWinIntoTheMessage) {
    Game().setCurrentMachineType(TWMachineCategory::Poker);
    EngineDictionary* message = Tree(R"({"param":{"_machineAnalyticsID":"VP_CP","_totalBetAmount":"5",
                                         "_totalWinAmount":"50","_gameResult":)" +
                                     PokerHand("0") + "}}");
    // Passed on directly instead of through Send, because the test needs the same dictionary
    // afterwards to see what was changed in it.
    Challenges().TriggerActionFromHTMLMachine("machine_result", message);
    const EngineDictionary* hand = tree::Dictionary(tree::Dictionary(message, "param"), "_gameResult");
    EXPECT_EQ(tree::Int64(hand, "_handWin"), 50);
    EXPECT_FALSE(tree::Bool(hand, "_freeRide"));
}

// The daubs of all cards are added up, here 5 + 7 = 12. They also show that the game was counted
// once, since a second count would give 24.
TEST_F(QuestFeedTest, ABingoGameCountsOnceHoweverOftenTheRecordIsRefreshed) {
    // Fatal on purpose: if bingo games were not held back, the checks on the waiting state below
    // would mean nothing.
    ASSERT_TRUE(Challenges().getHandleBingoQuestAction()) << "the app holds bingo games back";
    Game().setCurrentMachineType(TWMachineCategory::Bingo);
    const std::string game = R"({"param":[{"category":"quest_data","machine_identifier":"B_1","value":{"QUEST_DATA":{
        "CARD_BUYIN":{"card_cost":"40","no_of_cards":"4"},"RANKS":{"ranks":["2","5"]},
        "DAUB_DETAILS":{"a":{"daub_count":"5"},"b":{"daub_count":"7"}},"USED_POWERUPS":{"powerups_used":["dauber"]},
        "TOTAL_WIN":{"primaryCurrency":"300","xp":"20","powerup":"1"}}}}]})";
    // The same result arrives twice before the record is saved. Both copies together must come to
    // one game.
    Send("machine_result", game);
    Send("machine_result", game);
    EXPECT_EQ(Count("bingos"), 0) << "held back until the record is saved";
    // The first refresh may count the waiting game; the later ones must find nothing left to
    // count.
    for (int refresh = 0; refresh < 4; ++refresh) Challenges().TriggerBingoQuestAfterSaveRefresh();
    EXPECT_EQ(Count("bingos"), 1);
    EXPECT_EQ(Count("daubs"), 12);
    // Neither an empty parameter list nor an entry without QUEST_DATA may leave a game waiting, so
    // the refresh that follows changes nothing.
    Send("machine_result", R"({"param":[]})");
    Send("machine_result", R"({"param":[{"category":"quest_data","value":{}}]})");
    Challenges().TriggerBingoQuestAfterSaveRefresh();
    EXPECT_EQ(Count("bingos"), 1);
}

// Challenges on the hands of the sample poker machines, which the sample page names as the machines' records do.
constexpr const char* kSamplePokerHands = R"({
    "Conditions": [
        {"id":"poker","condition":"E","type":"GENRE","values":["POKER"]},
        {"id":"dealt","condition":"E","type":"PS","values":["ps_1"]},
        {"id":"drawn","condition":"E","type":"PS","values":["ps_2"]},
        {"id":"nothing","condition":"E","type":"PH","values":["ph_9"]},
        {"id":"jacks","condition":"E","type":"PH","values":["ph_8"]}],
    "Objectives": [
        {"id":"dealtNothing","count":1000,"updateType":"incrementer","conditions":["poker","dealt","nothing"]},
        {"id":"drawnJacks","count":1000,"updateType":"incrementer","conditions":["poker","drawn","jacks"]}],
    "ObjectiveLists": [{"id":"l","objectives":["dealtNothing","drawnJacks"]}],
    "Quests": [{"id":"q","objectiveLists":["l"],"rewardId":"r","questActionType":1,"buttonText":"GO"}],
    "QuestSets": [{"id":"s","questList":["q"]}],
    "QuestRewards": [{"id":"r","coins":1000,"points":40}],
    "questConfig": [{"questEnabled":true,"unlockAt":1}]})";

// Uses its own sheets, whose objectives look at the name of the hand before and after the draw and
// not at the win.
class SamplePokerTest : public test::ChallengeTest {
protected:
    SamplePokerTest() : ChallengeTest(kSamplePokerHands, kOneSet) {}
};

// The hand's two analytics names lead to different results: the dealt one, nothing, must match
// ph_9 and the drawn one, jacks_better, ph_8. Swapping them, or using one for both stages, would
// leave at least one objective without its rise.
TEST_F(SamplePokerTest, EverySamplePokerMachineCountsTheHandsThatItsPageReports) {
    // A winning round as the sample page reports it: nothing dealt, jacks or better drawn.
    const std::string hand = R"({"_name":"Jacks or Better","_dealtCards":[1,14,27,20,33],
        "_holdStatus":[true,true,false,false,false],"_hand":{"_cards":[1,14,7,22,48],"_cardCount":5},"_ident":1,
        "_handWin":100,"_freeRide":false,"_handAnalyticsName":"jacks_better","_dealtHandAnalyticsName":"nothing"})";
    // How deeply the result is nested: a bare hand object, a list of hands, or a list of games
    // that each hold a list of hands.
    enum class Shape { OneHand, Hands, Games };
    // The shape has to agree with the variant in the machine's name: CP sends one hand, MSP and
    // MPP a list, and MSPT a list of games. A new machine needs the row that fits its name.
    const struct {
        const char* machine;
        Shape shape;
    } machines[] = {
        {"P_CP_JacksontheJetty", Shape::OneHand}, {"P_CP_BonusBeachPoker", Shape::OneHand},
        {"P_CP_RoyalLagoon", Shape::OneHand},     {"P_MSP_DoubleTidePoker", Shape::Hands},
        {"P_MSP_JokerReef", Shape::Hands},        {"P_MPP_DeucesbytheDunes", Shape::Hands},
        {"P_MPP_TripleWavePoker", Shape::Hands},  {"P_MSPT_AcesAhoy", Shape::Games},
    };
    Game().setCurrentMachineType(TWMachineCategory::Poker);
    for (const auto& [machine, shape] : machines) {
        SCOPED_TRACE(machine);
        // The same hand is wrapped in no, one or two pairs of brackets, so any difference between
        // machines comes from the nesting and the name alone.
        const std::string result = shape == Shape::OneHand ? hand
                                   : shape == Shape::Hands ? "[" + hand + "]"
                                                           : "[[" + hand + "]]";
        // Taken anew for each machine, since progress runs on through the loop and a fixed
        // expected total would depend on the order of the table.
        const std::int64_t nothing = std::atoll(Progress("dealtNothing", "ct").c_str());
        const std::int64_t jacks = std::atoll(Progress("drawnJacks", "ct").c_str());
        Send("machine_result", R"({"param":{"_machineAnalyticsID":")" + std::string(machine) +
                                   R"(","_totalBetAmount":"100","_totalWinAmount":"100","_gameResult":)" + result +
                                   "}}");
        // Exactly 1 for each stage. 0 would mean that the machine's name or the nesting was not
        // recognised, 2 that the hand was counted twice.
        EXPECT_EQ(std::atoll(Progress("dealtNothing", "ct").c_str()) - nothing, 1);
        EXPECT_EQ(std::atoll(Progress("drawnJacks", "ct").c_str()) - jacks, 1);
    }
}

} // namespace
