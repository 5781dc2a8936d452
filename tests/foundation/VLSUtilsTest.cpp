/*
 * Pins down the small helpers of the foundation layer, mostly with tables of inputs and exact
 * expected results: number, time and URL formatting, geometry, digests, Base64, random numbers,
 * dates, arrays and settings. The tests are independent of each other, but some set process-wide
 * state first, such as the access token hook or the time zone, because the helpers read it from
 * there.
 */
#include "foundation/VLSUtils.h"

#include "foundation/Base64.h"
#include "foundation/CRandomMersenne.h"
#include "foundation/Hooks.h"
#include "foundation/Settings.h"
#include "foundation/TWTimeUtils.h"
#include "foundation/VLSArray.h"
#include "foundation/VLSDate.h"
#include "foundation/VLSString.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <climits>
#include <thread>

using namespace velisto;

TEST(VLSUtils, AmountsAreCutNeverRounded) {
    // The second argument sets where suffixes start: 3 leaves amounts whole up to 999,999,999,
    // while 4 shortens from a million. FormatNumberFromMillion also drops trailing zeros, so
    // 1.050M becomes 1.05M. FormatCurrency keeps up to twelve digits, then cuts whole groups:
    // 1,234,567,999,999 gives 1,234,567M, where rounding would give 1,234,568M.
    const struct {
        long long amount;
        const char *threeSuffixes, *fourSuffixes, *fromMillion, *currency;
        bool largeFont;
    } kRows[] = {
        {0, "0", "0", "0", "0", true},
        {-123'456, "-123,456", "-123,456", "-123,456", "-123,456", true},
        {1'000'000, "1,000,000", "1.000M", "1M", "1,000,000", true},
        {1'050'000, "1,050,000", "1.050M", "1.05M", "1,050,000", true},
        {999'999'999, "999,999,999", "999.999M", "999.999M", "999,999,999", true},
        {1'999'999'999, "1.999B", "1.999B", "1.999B", "1,999,999,999", false},
        {999'999'999'999, "999.999B", "999.999B", "999.999B", "999,999,999,999", false},
        {1'234'567'999'999, "1.234T", "1.234T", "1.234T", "1,234,567M", true},
        {100'000'000'000'000, "100.000T", "100.000T", "100T", "100,000B", true},
        {LLONG_MAX, "9,223.372Q", "9,223.372Q", "9,223.372Q", "9,223,372,036B", true},
    };
    for (const auto& row : kRows) {
        // Starts as the opposite of the expected value, so a call that leaves the flag unset
        // fails.
        bool largeFont = !row.largeFont;
        EXPECT_EQ(VLSUtils::FormatNumberWithSigns(row.amount, 3), row.threeSuffixes);
        EXPECT_EQ(VLSUtils::FormatNumberWithSigns(row.amount, 4), row.fourSuffixes);
        EXPECT_EQ(VLSUtils::FormatNumberFromMillion(row.amount, 3), row.fromMillion);
        EXPECT_EQ(VLSUtils::FormatCurrency(row.amount, largeFont), row.currency);
        EXPECT_EQ(largeFont, row.largeFont) << row.amount;
    }
}

TEST(VLSUtils, CountdownsSwitchToDaysAfterOne) {
    // Exactly one day still shows as hours. One second more counts as a started second day, so
    // 86,401 and 172,800 both give 2 Days. The brief form omits the hours while they are zero.
    const std::tuple<int, const char*, const char*> kRows[] = {
        {-1, "", ""},
        {0, "", ""},
        {59, "00:00:59", "00:59"},
        {3661, "01:01:01", "01:01:01"},
        {86'400, "24:00:00", "24:00:00"},
        {86'401, "2 Days", "2 Days"},
        {172'800, "2 Days", "2 Days"},
    };
    for (const auto& [seconds, full, brief] : kRows) {
        EXPECT_EQ(VLSUtils::FormatTimeToHMS(seconds), full);
        EXPECT_EQ(tarnwick::TWTimeUtils::FormatCurrentTimeToMS(seconds), brief);
    }
}

TEST(VLSUtils, UrlCodingIsLowerCaseAndToleratesBadEscapes) {
    EXPECT_EQ(VLSUtils::urlEncode("aZ9-_.~ /é"), "aZ9-_.~%20%2f%c3%a9");
    // Hex digits of either case decode and a plus becomes a space. A percent sign without two hex
    // digits after it, even at the end of the text, is kept as it stands.
    EXPECT_EQ(VLSUtils::urlDecode("a+%2F%c3%a9 100% %zz %-1 %4"), "a /é 100% %zz %-1 %4");
}

TEST(VLSUtils, GeometryTreatsEdgesAsDocumented) {
    // The rectangle takes a size and includes its far corner, 1 + 2 and 1 + 3. IsPoint takes a
    // second corner instead and excludes the edge at x = 3.
    EXPECT_TRUE(VLSUtils::IsPointInsideRectangle(3, 4, 1, 1, 2, 3));
    EXPECT_FALSE(VLSUtils::IsPoint(3, 2, 1, 1, 3, 4));
    EXPECT_TRUE(VLSUtils::IsPointInEllipse(4, 0, 0, 0, 4, 2));
    EXPECT_FALSE(VLSUtils::IsPointInEllipse(0, 3, 0, 0, 4, 2));
    // The angle from the origin to (0, 5) is a quarter turn, which takes (2, 1) around (1, 1) to
    // (1, 2).
    EXPECT_NEAR(VLSUtils::RotatePoint({2, 1}, {1, 1}, VLSUtils::AngleBetween(0, 0, 0, 5)).y, 2, 1e-5);
    // Each step covers a quarter of the gap: 10 / 4 = 2.5. A gap of 1.5 is small enough to land on
    // the target rather than on 8.875.
    EXPECT_EQ(VLSUtils::FollowValue(0, 10, 4), 2.5f);
    EXPECT_EQ(VLSUtils::FollowValue(8.5f, 10, 4), 10);
}

TEST(VLSUtils, PictureAddressesUseTheCurrentToken) {
    // The hook's token wins over the one passed in, and a width or height of zero is left out of
    // the address.
    GetHooks().socialAccessToken = [] { return "T"; };
    EXPECT_EQ(VLSUtils::GetFacebookProfilePicURL("7", "square", 150, 0, "old"),
              GetSettings().socialGraphBaseUrl + "/7/picture?type=square&width=150&access_token=T");
    VLSUtils::SetFBData("https://p/{userId}?t={access_token}", "client");
    EXPECT_EQ(VLSUtils::GetFacebookProfilePicURL("7", "square", 0, 9), "https://p/7?t=T&type=square&height=9");
}

TEST(Digests, MatchTheStandardVectors) {
    const test::TemporaryDirectory folder;
    test::WriteFile(folder.Path() / "abc", "abc");
    // The digest stops at the first zero byte, so these seven bytes match the file that holds abc.
    // A missing file digests like empty input.
    EXPECT_EQ(VLSUtils::digestString(std::string("abc\0def", 7)), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(VLSUtils::digestFile(folder.Path() / "abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(VLSUtils::digestFile(folder.Path() / "missing"), "d41d8cd98f00b204e9800998ecf8427e");
}

// Made before the thread's first digest, the object digests after the context kept for the thread has gone, as a
// process's exit handlers do after the main thread's objects.
TEST(Digests, AreMadeAfterTheirThreadsKeptContextHasGone) {
    std::string digest;
    std::thread([&digest] {
        struct LastDigest {
            std::string* digest;
            ~LastDigest() { *digest = VLSUtils::digestString("abc"); }
        };
        // Thread-local objects are destroyed in reverse order of construction, so this line must
        // stay above the first digest. The join returns after those destructors, which makes the
        // result readable below.
        thread_local LastDigest last{&digest};
        EXPECT_EQ(VLSUtils::digestString(""), "d41d8cd98f00b204e9800998ecf8427e");
    }).join();
    EXPECT_EQ(digest, "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Base64, PadsAndDecodesLeniently) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xff", "Zm9v/w=="}}) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    // Decoding ends at the newline. The single Y before it carries only six bits, too few for a
    // byte, and is dropped.
    EXPECT_EQ(base64_decode("Zm9vY\nmFy"), "foo");
    EXPECT_EQ(base64_decode("Zm8"), "fo");
}

TEST(CRandomMersenne, FollowsThePublishedSequences) {
    CRandomMersenne generator(5489);
    // The loop makes 9,962 draws, yet the next one must be the sequence's 10,000th output: seeding
    // already uses up 37.
    for (int draw = 38; draw < 10'000; ++draw) generator.BRandom();
    EXPECT_EQ(generator.BRandom(), 4'123'659'995u);

    // The published sequence for these keys starts 1067595299, 955945823; its first output is discarded.
    const std::uint32_t keys[] = {0x123, 0x234, 0x345, 0x456};
    generator.RandomInitByArray(keys, 4);
    EXPECT_EQ(generator.BRandom(), 955'945'823u);
}

TEST(CRandomMersenne, IntegersCoverTheirRangeEvenly) {
    CRandomMersenne generator(1);
    std::map<int, int> counts;
    for (int draw = 0; draw < 3000; ++draw) {
        ++counts[generator.IRandomX(-2, 3)];
        ++counts[generator.IRandom(-2, 3)];
    }
    EXPECT_EQ(counts.size(), 6u);
    // Two draws per round make 6,000 over six values, so about 1,000 each. The fixed seed keeps
    // the counts repeatable.
    for (int value = -2; value <= 3; ++value) EXPECT_NEAR(counts[value], 1000, 120);
    EXPECT_EQ(generator.IRandomX(4, 4), 4);
    // A reversed range returns INT_MIN as its marker. The full range below has 2^32 values, a
    // width that does not fit in 32 bits.
    EXPECT_EQ(generator.IRandomX(5, 4), INT_MIN);
    EXPECT_NE(generator.IRandomX(INT_MIN, INT_MAX), generator.IRandomX(INT_MIN, INT_MAX));
}

TEST(VLSDate, LocalFieldsFollowTheZoneButStampsAndDifferencesDoNot) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    constexpr long kSummerNight = 1'719'790'200; // 2024-06-30 23:30 UTC
    const VLSDate* date = VLSDate::dateWithTimeIntervalSince1970(kSummerNight);
    EXPECT_EQ(date->stringWithFormat("%F %T"), "2024-07-01 01:30:00");
    EXPECT_EQ(std::tuple(date->getYear(), date->getMonth(), date->getOffsetGMT()), std::tuple(2024, 7, 7200));
    EXPECT_EQ(VLSDate::StringWithFormat(kSummerNight, kTimeStampFormat), "2024-06-30T23:30:00Z+0000");

    // A difference is held as a date counted from the epoch, so its day starts at 1: 90,000
    // seconds is one day and one hour, read as day 2, hour 1. Ten minutes gives hour 0, so the
    // zone's offset is not added.
    for (const auto& [elapsed, day, hour] : {std::tuple{600, 1, 0}, {90'000, 2, 1}}) {
        const VLSDate* span = VLSDate::difference(date, VLSDate::dateWithTimeIntervalSince1970(kSummerNight - elapsed));
        EXPECT_EQ(std::pair(span->getDay(), span->getHour()), std::pair(day, hour));
    }
}

TEST(VLSDate, DaysTakeEnglishSuffixes) {
    for (const std::string day : {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "23rd", "30th"}) {
        EXPECT_EQ(VLSDate::addSuffixToDay(" " + day.substr(0, day.size() - 2)), day);
    }
}

TEST(VLSArray, ClampsIndicesAndStopsAtItsCapacity) {
    VLSString first("a"), second("b"), twin("b");
    VLSArray array;
    // Index 9 clamps to the end and -1 to the front, leaving first, then second. GetIndexOfObject
    // compares by value and finds the twin at 1; ContainsObject compares by identity and does not.
    array.AddObject(&second, 9);
    array.AddObject(&first, -1);
    EXPECT_EQ(array.GetIndexOfObject(&twin), 1);
    EXPECT_FALSE(array.ContainsObject(&twin));

    for (int extra = 0; extra < 300; ++extra) array.AddObject(&twin);
    // The array stopped at 200 objects, so one removal leaves 199 and index 199 is just past the
    // end.
    array.RemoveObject(&first);
    EXPECT_EQ(array.Count(), 199);
    EXPECT_EQ(array.ObjectAtIndex(0), &second);
    EXPECT_EQ(array.ObjectAtIndex(199), nullptr);
}

TEST(SettingsFile, ThePackagedFileFillsTheRecord) {
    const Settings settings = Settings::Parse(test::ReadFile(test::SourceDirectory() / "assets/settings.json"));
    EXPECT_THAT(settings.playerServiceUrl, testing::EndsWith("/jsonrpc/v5/"));
    EXPECT_EQ(settings.analyticsSalt.size(), 13u);
    EXPECT_EQ(settings.webMessageSalt.size(), 25u);
    EXPECT_NE(settings.attributionSecret.back(), 0);
    EXPECT_EQ(Settings::Parse("[]").errorOwner, "");
}
