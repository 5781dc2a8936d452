#include "features/sweepstakes/SweepStakesShared.h"

#include "features/sweepstakes/SweepStakesConnectSuccessWidget.h"

#include <gtest/gtest.h>

namespace tarnwick::sweepstakes {
namespace {

TEST(SweepStakesNames, TheListShowsTheFirstNameAndAnInitialInEveryScriptCutAtCharacters) {
    const std::pair<const char*, const char*> kNames[] = {
        {"MARINA LOPEZ", "Marina L "},
        {"marina", "Marina "},
        {"ann lee smith jones", "Ann L   "},
        {"ann  lee", "Ann   "},
        // Letters of every script change case, and the lengths count characters, whatever their bytes.
        {"émile Ørsted", "Émile Ø "},
        // A letter whose accent is typed after it keeps the accent, as the first letter and as the initial.
        {"e\u0301mile e\u0301tienne", "E\u0301mile E\u0301 "},
        {"ДМИТРИЙ ИВАНОВ", "Дмитрий И "},
        {"ÇAĞLAR ŞAHİN", "Çağlar Ş "},
        {"abcdefghijklm n", "Abcdefghijklm..."},
        {"abcdefghijkl n", "Abcdefghijkl N "},
        {"александровна б", "Александровна..."},
        {"александровн б", "Александровн Б "},
        {"翔太 山田", "翔太 山 "},
        // A byte that starts no letter passes as it is.
        {"\xff\xfe ann", "\xff\xfe A "},
        {"", " "},
    };
    for (const auto& [name, shown] : kNames) EXPECT_EQ(DisplayName(name), shown) << name;
}

TEST(SweepStakesNames, TheWinnerIsShownToTwelveBytesAndCutWholeCharacters) {
    EXPECT_EQ(ShortWinnerName("Marina Lopez"), "Marina Lopez");
    EXPECT_EQ(ShortWinnerName("Marina Lopezz"), "Marina Lope...");
    EXPECT_EQ(ShortWinnerName("Marina Lopéz"), "Marina Lop...");
    EXPECT_EQ(ShortWinnerName("Zoë Ødegaard"), "Zoë Ødega...");
}

TEST(SweepStakesPictures, OnlyNetworkIdsThatAreSafeFileNamesGetAPicture) {
    const std::tuple<const char*, bool, std::optional<std::string>> kIds[] = {
        {"FB_1234", false, "1234"},        {"TW_1234", false, std::nullopt},  {"blob_1234", false, "1234"},
        {"blob_1234", true, std::nullopt}, {"FB_12_34", false, std::nullopt}, {"1234", false, std::nullopt},
        {"FB_..", false, std::nullopt},    {"FB_", false, std::nullopt},      {"FB_a\\b", false, std::nullopt},
    };
    for (const auto& [id, refuseBlobs, expected] : kIds) EXPECT_EQ(PictureIdOf(id, refuseBlobs), expected) << id;
}

TEST(SweepStakesDates, TheRewardDateIsTheUtcDayWithItsOrdinal) {
    // Midnight UTC of Friday, 1 January 2027, and the days after it.
    constexpr std::int64_t kFirst = 1'798'761'600;
    constexpr std::int64_t kDay = 86400;
    const std::pair<int, const char*> kDays[] = {
        {1, "Friday, January 1st 2027."},     {2, "Saturday, January 2nd 2027."},
        {3, "Sunday, January 3rd 2027."},     {11, "Monday, January 11th 2027."},
        {12, "Tuesday, January 12th 2027."},  {13, "Wednesday, January 13th 2027."},
        {21, "Thursday, January 21st 2027."}, {22, "Friday, January 22nd 2027."},
        {23, "Saturday, January 23rd 2027."}, {31, "Sunday, January 31st 2027."},
    };
    for (const auto& [day, text] : kDays)
        EXPECT_EQ(SweepStakesConnectSuccessWidgetModel::RewardDate(kFirst + (day - 1) * kDay + kDay - 1), text);
}

} // namespace
} // namespace tarnwick::sweepstakes
