/*
 * Checks the texts that the statistics widget's models build from the player's record: dates,
 * captions, figures, the favourites title and the default sheet. Each test writes statistics trees
 * into the record, has the factory make a model for a machine type, and compares the finished
 * strings. The model is made after the record is filled, and made again after each change, so the
 * expectations describe a newly built model. Dates are rendered with the process time zone set to
 * UTC, which the fixture arranges around each test.
 */
#include "features/accounts/TWStatsContentInfoWidgetModel.h"

#include "data/player/SunnyUserData.h"
#include "lobby/icons/TWIconContainerData.h"
#include "tests/support/AppGameTest.h"

#include <cstdlib>
#include <ctime>

using tarnwick::TWStatsContentInfoWidgetModel;
using Model = TWStatsContentInfoWidgetModel;

namespace {

constexpr std::int64_t kFirstOfJanuary2021 = 1609459200;
constexpr std::int64_t kEleventhOfMarch2021 = 1615420800;

class StatsModelTest : public test::AppGameTest {
protected:
    // Sets the zone before the base set-up runs, and calls tzset so that the C library takes it
    // up. The expected dates depend on it: 1609459200 is midnight UTC on January 1st, 2021, which
    // is still December 31st in a zone west of Greenwich.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        AppGameTest::SetUp();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }

    // The second argument is the same for all models here. The result is null for a type that has
    // no model, so a caller that passes an unknown type must check it.
    static std::unique_ptr<Model> Make(int type) { return Model::createMachineModel(type, 3); }
};

TEST_F(StatsModelTest, DatesShowTheMonthTheDayWithItsSuffixAndTheYear) {
    // The days are picked for their suffixes: 1, 22, 3 and 23 follow their last digit, while 11
    // and 13 take "th" although they end in 1 and 3.
    const std::pair<std::int64_t, const char*> kDates[] = {
        {kFirstOfJanuary2021, "January 1st, 2021"}, {kEleventhOfMarch2021, "March 11th, 2021"},
        {1616371200, "March 22nd, 2021"},           {1639353600, "December 13th, 2021"},
        {1614038400, "February 23rd, 2021"},        {1612310400, "February 3rd, 2021"},
    };
    for (const auto& [time, text] : kDates) EXPECT_EQ(Model::generateMonthString(time), text) << time;
}

TEST_F(StatsModelTest, EachFamilyShowsItsOwnFiguresFromTheRecord) {
    Record().slotsStats = Tree(R"({"first_played": 1609459200, "highest_win": 1234567})");
    // The placeholder "0" with 0 is no machine; with rounds it is one.
    Record().pokerStats = Tree(R"({"highest_win": 80, "pokerroom_deals": {"0": 0, "P_MSPT_AcesAhoy": 4}})");
    // A negative first_played counts as not set: the Keno row expects an empty date, and the
    // combined Keno and bingo row takes bingo's date. The machine "0" has three rounds here, so it
    // counts as one game played.
    Record().kenoStats = Tree(R"({"first_played": -5, "highest_win": 2500, "kenoroom_draws": {"0": 3}})");
    Record().bingoStats = Tree(R"({"first_played": 1615420800, "total_bingos_won": 12})");
    Record().blackjackStats = Tree(R"({"first_played": 1615420800, "number_of_blackjacks": 7, "highest_win": 900})");
    Record().rouletteStats = Tree(R"({"highest_win": 5000})");
    // Scratch cards count every entry.
    Record().scratcherStats = Tree(R"({"machine_rounds": {"0": 0, "L_PalmScratch": 2}})");

    // One expected widget for each type. A null figure1 means that the value is not compared, as
    // for the slots row.
    struct Row {
        int type;
        const char* firstPlayed;
        const char* caption1;
        const char* figure1;
        const char* caption2;
        const char* figure2;
        const char* defaultSheet;
    };
    // The rows follow from the record above. Video poker drops its "0" entry and counts 1, while
    // scratch cards count both entries and show 2; having no highest_win, they show "0". The two
    // combined families take one figure from each of their parts, so table games pair roulette's
    // 5,000 with blackjack's 7.
    const Row kRows[] = {
        {Model::kSlots, "January 1st, 2021", "Games Unlocked:", nullptr, "Biggest Win:", "1,234,567",
         "SlotsStatsDefaults"},
        {Model::kVideoPoker, "", "Games Played:", "1", "Biggest Win:", "80", "PokerStatsDefaults"},
        {Model::kBingo, "March 11th, 2021", "Bingos Won:", "12", "", "", "BingoStatsDefaults"},
        {Model::kBlackjack, "March 11th, 2021", "Blackjacks Hit:", "7", "Biggest Win:", "900",
         "BlackjackStatsDefaults"},
        {Model::kKeno, "", "Games Played:", "1", "Biggest Win:", "2,500", "KenoStatsDefaults"},
        {Model::kRoulette, "", "Highest Win:", "5,000", "", "", "RouletteStatsDefault"},
        {Model::kKenoBingo, "March 11th, 2021", "Biggest Keno Win:", "2,500", "Total Bingos Won:", "12",
         "KenoBingoStatsDefaults"},
        {Model::kScratchers, "", "Games Played:", "2", "Biggest Win:", "0", "ScratchersStatsDefaults"},
        {Model::kTableGames, "March 11th, 2021", "Biggest Roulette Win:", "5,000", "Blackjack Hits:", "7",
         "TableGamesStatsDefaults"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.type);
        const std::unique_ptr<Model> model = Make(row.type);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->getMachineType(), row.type);
        EXPECT_EQ(model->firstPlayedCaption, "First Played on:");
        EXPECT_EQ(model->firstPlayedText, row.firstPlayed);
        EXPECT_EQ(model->caption1, row.caption1);
        if (row.figure1) EXPECT_EQ(model->figure1, row.figure1);
        EXPECT_EQ(model->caption2, row.caption2);
        EXPECT_EQ(model->figure2, row.figure2);
        EXPECT_EQ(model->getDefaultSheetName(), row.defaultSheet);
        // Labels are looked up by name: this one yields the second figure, and an unknown name
        // yields no value at all, which differs from an empty text.
        EXPECT_EQ(model->TextForLabel("CustomLabel2"), row.figure2);
        EXPECT_EQ(model->TextForLabel("Unrelated"), std::nullopt);
    }
    // Numbers outside the known families give null and not a model with empty texts.
    for (int none : {-2, -1, 5, 10}) EXPECT_EQ(Make(none), nullptr) << none;
}

TEST_F(StatsModelTest, AFamilyOfTwoShowsTheEarlierOfTheDatesThatAreSet) {
    // A date of 0 is not set and must not win as the earlier one, so blackjack's March date is
    // shown. Once roulette has a real January date, the smaller of the two wins.
    Record().rouletteStats = Tree(R"({"first_played": 0})");
    Record().blackjackStats = Tree(R"({"first_played": 1615420800})");
    EXPECT_EQ(Make(Model::kTableGames)->firstPlayedText, "March 11th, 2021");
    Record().rouletteStats = Tree(R"({"first_played": 1609459200})");
    EXPECT_EQ(Make(Model::kTableGames)->firstPlayedText, "January 1st, 2021");
    Record().blackjackStats = Tree(R"({})");
    // Text that is no number reads as not set. With the other date missing as well, the line stays
    // empty, while a missing figure is shown as "0".
    Record().rouletteStats = Tree(R"({"first_played": "soon"})");
    EXPECT_EQ(Make(Model::kTableGames)->firstPlayedText, "");
    EXPECT_EQ(Make(Model::kTableGames)->figure2, "0");
}

TEST_F(StatsModelTest, TheFavouritesTitleCountsThePlayedMachines) {
    Record().slotsStats = Tree(R"({"slotmachine_spins": {}})");
    // With no machine played the title is plural, there is no favourite data, and the description
    // falls back to the family's default sheet.
    std::unique_ptr<Model> model = Make(Model::kSlots);
    EXPECT_EQ(model->favouritesTitle, "FAVORITE GAMES");
    EXPECT_EQ(model->getFavoriteMachineData(), nullptr);
    EXPECT_EQ(model->DescribeFavourites()->machineSheet, "SlotsStatsDefaults");

    Record().slotsStats = Tree(R"({"slotmachine_spins": {"S_CoralQueen": 5}})");
    model = Make(Model::kSlots);
    EXPECT_EQ(model->favouritesTitle, "FAVORITE GAME");
    // With one machine the title turns singular, and the description carries a dictionary of
    // machines in place of the sheet name, which is now empty.
    const Ref<tarnwick::TWIconContainerData> favourites = model->DescribeFavourites();
    ASSERT_NE(favourites->machineDictionary, nullptr);
    EXPECT_EQ(favourites->machineSheet, "");
    EXPECT_EQ(favourites->controllerName, "PlayerWidgetContoller");

    Record().slotsStats = Tree(R"({"slotmachine_spins": {"S_CoralQueen": 5, "S_TidalTreasures": 9}})");
    EXPECT_EQ(Make(Model::kSlots)->favouritesTitle, "FAVORITE GAMES");
}

} // namespace
