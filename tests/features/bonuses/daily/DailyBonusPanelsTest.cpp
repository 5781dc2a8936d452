/*
 * Checks the bonus arithmetic and wheel records on bare model objects, with no server or screen
 * running. The VIP and friend models are configured first and then asked for their totals. The
 * wheel model is built from a map of payout records under padded keys, and the records themselves
 * are parsed from rows of strings.
 */
#include "engine/base/EngineString.h"
#include "features/bonuses/daily/DailyBonusSideWidgets.h"
#include "features/bonuses/daily/TWSpinWheel.h"

#include <gmock/gmock.h>

namespace {

using namespace velisto;
using tarnwick::TWCurrencyType;

TEST(VipBonusTotal, PercentsRoundUpToHundredsAndMultipliersMultiply) {
    struct Row {
        std::int64_t amount;
        int multiplier;
        float percent;
        TWCurrencyType currency;
        std::int64_t total;
    };
    const Row rows[] = {
        {1234, 0, 10, TWCurrencyType::Primary, 1400}, // 1357.4, then up to the next hundred
        {50, 0, 10, TWCurrencyType::Primary, 100},    // 55 is below a hundred
        {1000, 0, 10, TWCurrencyType::Primary, 1100}, // already a whole hundred
        {1234, 0, 0, TWCurrencyType::Primary, 1234},  // no percent, no rounding
        {0, 0, 10, TWCurrencyType::Primary, 0},       // nothing stays nothing
        {2000, 3, -1, TWCurrencyType::Primary, 6000}, // a multiplier
        {2000, 3, -1, TWCurrencyType::Hearts, 2000},  // hearts are never raised
        {2000, 0, 25, TWCurrencyType::Hearts, 2000},
    };
    for (const Row& row : rows) {
        VipBonusWidgetModel model;
        // A percent of -1 stands for none, which hands the choice to the multiplier. Zero is still
        // a percent: 1234 at 0% stays 1234 and is not multiplied by the row's 0.
        model.ConfigureVipBonus(row.amount, row.multiplier, row.percent);
        model.SetBonusPayoutCurrency(row.currency);
        EXPECT_EQ(model.GetVipBonusTotalAmount(), row.total) << row.amount << " at " << row.percent << "%";
    }
}

TEST(VipBonusTotal, TheShownFactorIsTheWholePercentOrElseTheMultiplier) {
    VipBonusWidgetModel model;
    // With both given, the percent wins over the 3, and its fraction is dropped: 25.5 reads as 25.
    model.ConfigureVipBonus(0, 3, 25.5f);
    EXPECT_TRUE(model.ShouldShowPercentageValue());
    EXPECT_EQ(model.GetVipBonusMultiplier(), 25);
    model.ConfigureVipBonus(0, 3, -1);
    EXPECT_FALSE(model.ShouldShowPercentageValue());
    EXPECT_EQ(model.GetVipBonusMultiplier(), 3);
}

TEST(FriendBonus, PaysEachCountedFriend) {
    FriendBonusWidgetModel model;
    model.ConfigureFriendBonus(500, 4);
    EXPECT_EQ(model.GetFriendTotalBonus(), 2000);
}

TEST(SpinWheelModel, ExtraWinningWedgesStayWithinHalfTheWheel) {
    WheelData wedges;
    // Eight wedges put the limit at 4 either way.
    for (int position = 0; position < 8; ++position)
        wedges[TWSpinWheelPayoutVO::KeyFor(position)] = MakeRef<TWSpinWheelPayoutVO>();
    TWSpinWheelModel model(wedges);
    // On eight wedges -4 and 4 meet at the same wedge, yet both are accepted.
    for (const int offset : {-4, 4, 1}) EXPECT_TRUE(model.AddWinPositions(offset)) << offset;
    for (const int offset : {5, -5}) EXPECT_FALSE(model.AddWinPositions(offset)) << offset;
    // Offset 0 is present without being added; the others keep the order of adding, and refused
    // ones leave no trace.
    EXPECT_THAT(model.GetWinOffsets(), testing::ElementsAre(0, -4, 4, 1));
}

TEST(SpinWheelPayout, KeysArePaddedAndAMissingDoubleWeightTakesTheWeight) {
    EXPECT_EQ(TWSpinWheelPayoutVO::KeyFor(7), "Segment_07");
    EXPECT_EQ(TWSpinWheelPayoutVO::KeyFor(10), "Segment_10");

    auto row = MakeRef<EngineDictionary>();
    row->Set("id", EngineString::Create("Segment_03"));
    row->Set("payout", EngineString::Create("25000"));
    row->Set("weight", EngineString::Create("2.5"));
    const auto record = tarnwick::TWBasicVO::Build<TWSpinWheelPayoutVO>(row);
    EXPECT_EQ(record->payout, 25000);
    EXPECT_FLOAT_EQ(record->weight2x, 2.5f);
    EXPECT_EQ(record->multiplier, 1);

    // An explicit zero is kept, so only an absent key falls back to the 2.5.
    row->Set("weight2x", EngineString::Create("0"));
    EXPECT_FLOAT_EQ(tarnwick::TWBasicVO::Build<TWSpinWheelPayoutVO>(row)->weight2x, 0);
}

} // namespace
