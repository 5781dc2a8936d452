/*
 * Puts condition questions straight to the actions of slots, blackjack, keno, bingo, poker and
 * general events, with no quest engine in between. An action is built from literal values, then
 * asked whether its own value equals, is less than or is greater than a coded text such as
 * sbc_100. Further calls ask where and how often a value occurs, and how much the action adds to
 * an objective. Order matters for slot symbols, where FindValueCount leaves behind the number that
 * UpdateCount later returns.
 */
#include "features/challenges/TWBingoAction.h"
#include "features/challenges/TWBlackJackAction.h"
#include "features/challenges/TWGenericAction.h"
#include "features/challenges/TWKenoAction.h"
#include "features/challenges/TWPokerAction.h"
#include "features/challenges/TWSlotAction.h"
#include "foundation/TreeReaders.h"

#include <gtest/gtest.h>

namespace {

using namespace tarnwick;

EngineArray* Texts(std::initializer_list<const char*> texts) {
    EngineArray* array = EngineArray::Create();
    for (const char* text : texts) array->Add(EngineString::Create(text));
    return array;
}

/// One question and its expected answers: equal, less, greater.
struct Ask {
    const char* type;
    const char* value;
    bool equal, less, greater;
};

// Asks all three comparisons for every row, because types such as BCR may answer yes to two of
// them and others to none. The trace names the question, and the non-fatal checks let the
// remaining rows run after a mismatch.
void ExpectAnswers(TWQuestAction& action, std::initializer_list<Ask> asks) {
    for (const Ask& ask : asks) {
        SCOPED_TRACE(std::string(ask.type) + " " + ask.value);
        EXPECT_EQ(action.EqualValidation(ask.type, ask.value), ask.equal);
        EXPECT_EQ(action.LessThanValidation(ask.type, ask.value), ask.less);
        EXPECT_EQ(action.GreaterThanValidation(ask.type, ask.value), ask.greater);
    }
}

// Stripping the code repeats until no copy is left, so sgt_sgt_7 gives 7. Digits are then read up
// to the first other character, as in 12ab, and text without a leading number gives 0 instead of
// an error.
TEST(QuestAction, CodedValuesLoseEveryCopyOfTheirCodeAndReadTheLeadingNumber) {
    const struct {
        const char* value;
        const char* code;
        std::int64_t number;
    } rows[] = {{"sgt_12", "sgt_", 12},   {"12", "sgt_", 12},
                {"sgt_", "sgt_", 0},      {"none", "sgt_", 0},
                {"sgt_sgt_7", "sgt_", 7}, {"ph_-1", "ph_", -1},
                {"sbc_12ab", "sbc_", 12}, {"sbc_5000000000", "sbc_", 5000000000}};
    for (const auto& row : rows) EXPECT_EQ(TWQuestAction::ConvetValue<std::int64_t>(row.value, row.code), row.number);
    // 5000000000 does not fit a 32-bit int; the result must be 0 and not a truncated number.
    EXPECT_EQ(TWQuestAction::ConvetValue<int>("sbc_5000000000", "sbc_"), 0) << "beyond an int reads as nothing";
    EXPECT_TRUE(TWQuestAction::ConvetValue<bool>("pmb_1", "pmb_"));
    // Of the values tried, just the number 1 is true: the word "true" has no digits to read and so
    // counts as false.
    for (const char* value : {"pmb_0", "pmb_true", "pmb_"})
        EXPECT_FALSE(TWQuestAction::ConvetValue<bool>(value, "pmb_"));
}

TEST(QuestAction, ASlotSpinAnswersByItsFieldsAndScalesTheBetInSinglePrecision) {
    TWSlotAction spin("S_A", 0, 1, 100, 2, 1, 1500, {}, nullptr, TWSlotAction::kBetScale);
    // The answers describe the spin against the asked value: its win of 1500 is less than
    // swc_2000. Machine names are compared as exact text, with case and trailing spaces
    // significant, and have no order. An unknown type such as XYZ answers no to all three.
    ExpectAnswers(spin, {{"SM", "S_A", true, false, false},
                         {"SM", "S_A ", false, false, false},
                         {"SM", "s_a", false, false, false},
                         {"SGT", "sgt_0", true, false, false},
                         {"SBT", "sbt_2", false, true, false},
                         {"SBC", "sbc_100", true, false, false},
                         {"SR", "sr_1", false, false, true},
                         {"SWT", "swt_1", true, false, false},
                         {"SWC", "swc_2000", false, true, false},
                         {"SWX", "swx_1", true, false, false},
                         {"SWX", "swx_2", false, true, false},
                         {"XYZ", "xyz_1", false, false, false}});
    EXPECT_TRUE(spin.CheckGenre("SLOTS"));
    EXPECT_FALSE(spin.CheckGenre("slots"));
    EXPECT_EQ(spin.UpdateCount("incrementer"), 1);
    EXPECT_EQ(spin.UpdateCount("bet_amount"), 100);
    EXPECT_EQ(spin.UpdateCount("win_amount"), 1500);
}

TEST(QuestAction, SlotSymbolsAreFoundOnTheReelsAndOnTheWinningLines) {
    Ref<EngineArray> reels = Texts({"3", "7", "7", "1"});
    TWSlotAction::WinSymbols lines = {{4, {5, 2}}, {2, {5, 3}}};
    TWSlotAction spin("S_A", 0, 2, 100, 1, 1, 50, lines, reels, TWSlotAction::kBetScale);
    EXPECT_EQ(spin.FindValueIndex("SS", "ss_7"), 1);
    // The symbol count is not worked out on demand. UpdateCount returns what an earlier
    // FindValueCount found, so swapping these two calls would change the result.
    EXPECT_EQ(spin.UpdateCount("ss_7"), 0) << "nothing counted yet";
    EXPECT_EQ(spin.FindValueCount("SS", "ss_7"), 2);
    EXPECT_EQ(spin.UpdateCount("ss_7"), 2);
    EXPECT_EQ(spin.UpdateCount("ss_9"), 0);
    EXPECT_EQ(spin.FindValueIndex("SS", "7"), 1) << "a value without a code";
    EXPECT_EQ(spin.FindValueIndex("SS", "ss_8"), -1);
    EXPECT_EQ(spin.FindValueIndex("SWS", "S_A_5"), 2) << "the lowest line first";
    EXPECT_EQ(spin.FindValueCount("SWS", "S_A_5"), 5);
    EXPECT_EQ(spin.FindValueIndex("SWS", "S_B_5"), -1);
    // A bet has no position, so a type that is not about symbols gives the not-found index.
    EXPECT_EQ(spin.FindValueIndex("SBC", "sbc_100"), -1);

    // Without reels the search must report nothing found instead of reading the null array.
    TWSlotAction bare("S_A", 0, 2, 100, 1, 1, 50, {}, nullptr, TWSlotAction::kBetScale);
    EXPECT_EQ(bare.FindValueIndex("SS", "ss_7"), -1);
    EXPECT_EQ(bare.FindValueCount("SS", "ss_7"), 0);
    EXPECT_EQ(TWSlotAction::GetSymbolId("ss_x"), 0);
}

TEST(QuestAction, ASlotTriggerCopiesItsSymbolsIntoAnArrayOfItsOwn) {
    TWSlotActionTrigger spin;
    spin.machineId = "S_A";
    spin.spinSymbols = Texts({"1", "2"});
    spin.winSymbols[3] = {7, 3};
    TWSlotActionTrigger copy(&spin);
    // Added after the copy was made. If both triggers shared one array, the copy would count 3
    // symbols here.
    spin.spinSymbols->Add(EngineString::Create("9"));
    EXPECT_EQ(copy.machineId, "S_A");
    EXPECT_EQ(tree::Count(copy.spinSymbols), 2);
    EXPECT_EQ(copy.winSymbols[3].recurrence, 3);
    const TWSlotActionTrigger empty;
    EXPECT_EQ(tree::Count(TWSlotActionTrigger(&empty).spinSymbols), 0);
}

TEST(QuestAction, BlackjackAndBingoMachinesMatchByContainmentAndKenoExactly) {
    TWBlackJackAction lost("BJ_1", TWBlackJackAction::kLost, 100, TWBlackJackAction::kPerHand,
                           TWBlackJackAction::kModeUnknown, 0);
    // The asked text may contain the machine's name, so BJ_1 matches BJ_12 but not BJ_2. BJD gives
    // no order: bjd_5 is neither equal, less nor greater.
    ExpectAnswers(lost, {{"BJR", "bjr_0", true, false, false},
                         {"BJWC", "bjwc_1", false, true, false},
                         {"BJBC", "bjbc_100", true, false, false},
                         {"BJD", "bjd_0", true, false, false},
                         {"BJD", "bjd_5", false, false, false},
                         {"BJHS", "bjhs_0", false, true, false},
                         {"BJM", "BJ_12", true, false, false},
                         {"BJM", "BJ_2", false, false, false}});
    EXPECT_EQ(lost.FindValueCount("BJR", "bjr_0"), 0);
    EXPECT_EQ(lost.FindValueIndex("BJR", "bjr_0"), -1);

    TWKenoAction draw("K_1", TWKenoAction::kNoWin, 10, 0);
    // Keno needs the whole name to match, so a text listing K_1 and K_2 is refused where
    // blackjack's containment rule would accept it.
    ExpectAnswers(draw, {{"KR", "kr_0", true, false, false},
                         {"KWC", "kwc_1", false, true, false},
                         {"KM", "K_1", true, false, false},
                         {"KM", "K_1 K_2", false, false, false}});
    EXPECT_EQ(draw.UpdateCount("win_amount"), 0);
    // An update type the action does not know adds 1, like a plain incrementer.
    EXPECT_EQ(draw.UpdateCount("anything"), 1);
    EXPECT_TRUE(draw.CheckGenre("KENO"));
}

TEST(QuestAction, BingoRanksAnswerLessAndGreaterTheOtherWayRound) {
    Ref<EngineArray> ranks = Texts({"2", "5"});
    Ref<EngineArray> used = Texts({"dauber", "dauber", "shield"});
    TWBingoAction game("B_1", 40, 4, 2, ranks, 12, used, nullptr, 300, 5, 20, 1);
    // Less means that some rank is above the asked one, greater that some rank is below it. With
    // ranks 2 and 5, asking 3 gives both, asking 6 only greater and asking 1 only less. Asking 2
    // is equal through the first rank and less through the second.
    ExpectAnswers(game, {{"BCR", "bcr_2", true, true, false},
                         {"BCR", "bcr_3", false, true, true},
                         {"BCR", "bcr_6", false, false, true},
                         {"BCR", "bcr_1", false, true, false},
                         {"BR", "br_1", true, false, false},
                         {"BCW", "bcw_1", false, false, true},
                         {"BCC", "bcc_4", true, false, false},
                         {"BM", "B_12", true, false, false},
                         {"BP", "dauber", false, false, false}});
    EXPECT_EQ(game.FindValueCount("BP", "dauber"), 2);
    // Power-ups are matched as whole names, so a part of a name counts 0.
    EXPECT_EQ(game.FindValueCount("BP", "daub"), 0);
    EXPECT_EQ(game.FindValueCount("BC", "dauber"), 0);
    EXPECT_EQ(game.UpdateCount("bet_amount"), 40) << "the card cost, not times the cards";
    EXPECT_EQ(game.UpdateCount("bingo_win_count"), 2);
    EXPECT_EQ(game.UpdateCount("daub_count"), 12);

    // A game without ranks passes a null array; BCR then answers no to everything.
    TWBingoAction none("B_1", 40, 1, 0, nullptr, 0, nullptr, nullptr, 0, 0, 0, 0);
    ExpectAnswers(none, {{"BR", "br_0", true, false, false}, {"BCR", "bcr_0", false, false, false}});
}

TEST(QuestAction, GenericEventsKeepTheNoneValuesOfWhatTheyDoNotConcern) {
    // The level is left at -1, so it is below any asked level, even glu_0, and can never equal a
    // real one.
    TWGenericAction hourly(TWGenericAction::kHourlyBonus, 500, TWGenericAction::kNoGift, -1, -1, "", "", "", 0);
    ExpectAnswers(hourly, {{"GBC", "gbc_0", true, false, false},
                           {"GBC", "gbc_1", false, true, false},
                           {"GLU", "glu_5", false, true, false},
                           {"GLU", "glu_0", false, true, false},
                           {"GET", "get_1", false, false, false},
                           {"GPDP", "1", false, false, true}});
    TWGenericAction level(TWGenericAction::kNoBonus, -1, TWGenericAction::kNoGift, -1, 12, "", "", "", 0);
    ExpectAnswers(level, {{"GLU", "glu_12", true, false, false},
                          {"GLU", "glu_10", false, false, true},
                          {"GLU", "glu_15", false, true, false},
                          {"GBC", "gbc_0", false, true, false}});
    // A single value counts as one occurrence when it equals the asked value, otherwise as none.
    EXPECT_EQ(level.FindValueCount("GLU", "glu_12"), 1);
    EXPECT_EQ(level.FindValueCount("GLU", "glu_11"), 0);
    TWGenericAction purchase(-1, -1, -1, -1, -1, "", "pack", "4.99", 0);
    // Prices compare the other way round from levels: asking 1.99 of a 4.99 purchase answers less,
    // since the asked price is the lower one.
    ExpectAnswers(purchase, {{"GPDP", "4.99", true, false, false},
                             {"GPDP", "1.99", false, true, false},
                             {"GPDP", "9.99", false, false, true},
                             {"GPII", "pack", true, false, false}});
    TWGenericAction event(-1, -1, -1, -1, -1, "", "", "", TWGenericAction::kChallengesLoaded);
    EXPECT_TRUE(event.EqualValidation("GET", "get_1"));
    EXPECT_EQ(event.UpdateCount("bet_amount"), 1);
    EXPECT_EQ(hourly.UpdateCount("bonus_amount"), 500);
}

TEST(QuestAction, APokerHandTellsItsIdentifyingCardFromItsFiveCards) {
    const TWPokerAction::Cards cards = {5, 5, 9, 12, 0};
    const TWPokerAction::Held held = {false, true, false, false, true};
    TWPokerAction hand(3, TWPokerAction::kFinal, TWPokerAction::kPaid, 12, 0, cards, "VP_CP_MPP", {}, held, 1, 50, 100,
                       false);
    EXPECT_EQ(hand.variant, 1) << "CP wins over MPP";
    // PC compares the identifying card, 12. So pc_5 is greater and not equal, although two of the
    // five cards are 5.
    ExpectAnswers(hand, {{"PS", "ps_2", true, false, false},
                         {"PC", "pc_12", true, false, false},
                         {"PC", "pc_5", false, false, true},
                         {"PH", "ph_3", true, false, false},
                         {"PMB", "pmb_0", true, false, false},
                         {"PGT", "pgt_1", true, false, false},
                         {"PM", "VP_CP_MPP", true, false, false}});
    // The searches go over the five cards instead, where 5 occurs twice and 9 is at index 2.
    EXPECT_EQ(hand.FindValueCount("PC", "pc_5"), 2);
    EXPECT_EQ(hand.FindValueIndex("PC", "pc_9"), 2);
    EXPECT_EQ(hand.FindValueIndex("PC", "pc_05"), -1);
    // PHCC looks at held cards only, here positions 1 and 4. One of the two fives is held, and the
    // 9 at position 2 is not. The index still counts all five positions, so card 0 is found at 4.
    EXPECT_EQ(hand.FindValueCount("PHCC", "pc_5"), 1);
    EXPECT_EQ(hand.FindValueIndex("PHCC", "pc_0"), 4);
    EXPECT_EQ(hand.FindValueIndex("PHCC", "pc_9"), -1);
    EXPECT_EQ(hand.UpdateCount("other"), 1);

    // MSPT also contains MSP, so the longer name has to win.
    EXPECT_EQ(TWPokerAction::VariantOf("MSPT_1"), 3);
    EXPECT_EQ(TWPokerAction::VariantOf("MSP_1"), 2);
    EXPECT_EQ(TWPokerAction::VariantOf("MPP_1"), 4);
    // The machine's name can change the symbol of a card: 13 gives 1 on a plain machine but 4 on a
    // DW one.
    EXPECT_EQ(TWPokerUtils::GetSymbolForCard(13, "VP"), 1);
    EXPECT_EQ(TWPokerUtils::GetSymbolForCard(13, "VP_DW"), 4);
    EXPECT_EQ(TWPokerUtils::GetSymbolForCard(52, "VP"), 4);
    EXPECT_EQ(TWPokerUtils::GetSymbolForCard(40, "VP_JW"), 3);
    // Cards 3, 16 and 29 are 13 apart and share a rank; the highest number is returned. With no
    // card of the rank, the result is 0.
    EXPECT_EQ(TWPokerUtils::GetHighCard(3, {3, 16, 29, 1, 2}), 29);
    EXPECT_EQ(TWPokerUtils::GetHighCard(12, {3, 16, 29, 1, 2}), 0);
}

} // namespace
