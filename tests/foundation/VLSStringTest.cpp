/*
 * Tests the text helpers: the typed engine string and its splitting and replacing, conversions
 * between numbers and text, and the functions that keep names and paths well formed. Most tests
 * are tables of input and expected output, with the edge cases as rows: empty text, a missing
 * separator, bytes that are not valid UTF-8. Lengths are counted in bytes in some functions and in
 * characters in others, and the rows with accents and emoji show which.
 */
#include "foundation/VLSString.h"

#include "foundation/NumberConversion.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeReaders.h"

#include <gmock/gmock.h>

using namespace velisto;
using testing::ElementsAre;

TEST(VLSString, FormatsValuesAndCopiesTheirType) {
    EXPECT_EQ(VLSString::createWithDouble(0.1)->GetText(), "0.100000");
    EXPECT_EQ(VLSString::createWithUInt(~0u)->GetText(), "4294967295");
    EXPECT_EQ(VLSString::createWithFormat("%s-%d", "a", 7)->GetText(), "a-7");
    // The format asks for 200000 characters; longer output is cut at this length and does not
    // fail.
    EXPECT_EQ(VLSString::createWithFormat("%200000d", 1)->Length(), 102'399u);

    const auto copy = Ref<VLSString>::Adopt(VLSString::createWithBool(true)->copyWithZone(nullptr));
    // The kind travels with the text: a copy of a bool is still a bool and not a string.
    EXPECT_TRUE(copy->isBool());
    EXPECT_FALSE(copy->isString());
}

TEST(VLSString, ReplacingRescansButAlwaysEnds) {
    // The result is searched again after each replacement: aaab, aab, ab, b.
    EXPECT_EQ(VLSString::replaceString("aaab", "ab", "b"), "b");
    // The replacement contains the text searched for, so searching again would find it forever;
    // one pass is made instead.
    EXPECT_EQ(VLSString::replaceString("a.b.", ".", ".."), "a..b..");
    EXPECT_EQ(VLSString::replaceString("abc", "", "x"), "abc");
    // The first step gives xab, whose new "a" forms another match with the next "b", hence xxa.
    EXPECT_EQ(VLSString::replaceString("abb", "ab", "xa"), "xxa");
    // Each "a" doubles the "b"s that it passes: 1 + 2 + ... + 512 replacements, the text five times its first length.
    EXPECT_EQ(VLSString::replaceString("aaaaaaaaaab", "ab", "bba"), std::string(1024, 'b') + std::string(10, 'a'));
    // These never end: the text is replaced in one pass.
    EXPECT_EQ(VLSString::replaceString("aabb", "ab", "bbaa"), "abbaab");
    EXPECT_EQ(VLSString::replaceString("aab", "ab", "bbaa"), "abbaa");
    EXPECT_EQ(VLSString::replaceString("xaby", "ab", "aab"), "xaaby");

    EXPECT_EQ(VLSString::ReplaceInOnePass("aaa", "a", "aa"), "aaaaaa");
    // A single pass does not look at what it has just written, so the "ab" that appears in xab
    // stays.
    EXPECT_EQ(VLSString::ReplaceInOnePass("abb", "ab", "xa"), "xab");
    EXPECT_EQ(VLSString::ReplaceInOnePass("aab", "ab", "b"), "ab");
    // This count takes each match out and looks again: removing the inner "ab" from aabb leaves
    // another, which makes 2. GetStringCount walks the text once and finds 1.
    EXPECT_EQ(VLSString::containsCount("aabb", "ab"), 2u);
    EXPECT_EQ(VLSString::GetStringCount("aabb", "ab"), 1u);
    // Matches do not overlap; otherwise there would be three here.
    EXPECT_EQ(VLSString::GetStringCount("aaaa", "aa"), 2u);
    EXPECT_EQ(VLSString::containsCount("a", "") + VLSString::GetStringCount("a", ""), 0u);
}

TEST(VLSString, SplittingKeepsEmptyPiecesAsPlainStrings) {
    // A separator at either end, or two in a row, yields an empty piece, so four commas always
    // make five pieces.
    const EngineArray* pieces = VLSString::componentsSeparatedByString(",a,,b,", ",");
    EXPECT_THAT(tree::Texts(pieces), ElementsAre("", "a", "", "b", ""));
    // The pieces belong to the base string type, so code that casts them to VLSString gets null.
    EXPECT_EQ(dynamic_cast<VLSString*>(pieces->At(1)), nullptr);
    EXPECT_THAT(VLSString::Split("", ","), ElementsAre(""));
    // An empty separator splits nothing, and an empty text is still one piece.
    EXPECT_THAT(VLSString::Split("ab", ""), ElementsAre("ab"));
}

TEST(VLSString, PathPartsFallBackToTheWholeText) {
    // Both kinds of slash separate folders. Without a slash or a dot each function returns the
    // whole text, so "name" is reported as its own extension. The search for the dot does not stop
    // at a slash, which is why "/x.y/" has the extension "y/".
    const struct {
        const char *path, *last, *folder, *stem, *extension;
    } kRows[] = {
        {"a/b\\c.d.png", "c.d.png", "a/b", "a/b\\c.d", "png"},
        {"name", "name", "name", "name", "name"},
        {"/x.y/", "", "/x.y", "/x", "y/"},
    };
    for (const auto& row : kRows) {
        EXPECT_EQ(VLSString::getLastPathComponent(row.path), row.last);
        EXPECT_EQ(VLSString::getStringByRemovingLastPathComponent(row.path), row.folder);
        EXPECT_EQ(VLSString::getStringByDeletingPathExtension(row.path), row.stem);
        EXPECT_EQ(VLSString::getFileExtensionFromPath(row.path), row.extension);
    }
}

TEST(VLSString, SplicingConsumesTheText) {
    std::string text = "key==a;b";
    char found = 'x';
    // The piece before the separator is returned, and both are removed from the text, leaving
    // "a;b".
    EXPECT_EQ(VLSString::splice(text, "=="), "key");
    // When the separator is missing the result is empty and the text stays whole, as the next call
    // shows.
    EXPECT_EQ(VLSString::splice(text, "="), "");
    // In this form the separators are a set of characters, and the one that was met is passed
    // back.
    EXPECT_EQ(VLSString::splice(text, ",;", found), "a");
    EXPECT_EQ(found, ';');
    EXPECT_EQ(VLSString::spliceByChar(text), 'b');
    // An empty text gives a null character, which looks the same as a null character in the text.
    EXPECT_EQ(VLSString::spliceByChar(text), '\0');

    text = R"(a\\b\n)";
    // The first backslash of a pair protects the second, which stays. Before any other character
    // the backslash is simply dropped, so \n becomes the letter n and not a line break.
    EXPECT_EQ(VLSString::removeEscapeSequence(text), R"(a\bn)");
}

TEST(NumberConversion, FollowsTheStreams) {
    // The zeros go in front of the sign, as a stream's default fill does.
    EXPECT_EQ(NumberToString(-5, 4), "00-5");
    EXPECT_EQ(NumberToString(1234567.0), "1.23457e+06");
    EXPECT_EQ(FloatToString(2.5f, 2), "2.50");
    EXPECT_EQ(StringToNumber<int>(" 42abc"), 42);
    // A value too large for the type gives 0, not the largest int.
    EXPECT_EQ(StringToNumber<int>("5000000000"), 0);
    EXPECT_FALSE(StringToNumber<bool>("2"));
}

// The slash and the accented letter pass unchanged; quotes, backslashes and control characters do
// not.
TEST(TextSafety, EscapesOnlyWhatJsonForbids) { EXPECT_EQ(EscapeJsonText("\"\\\n\x01/é"), R"(\"\\\n\u0001/é)"); }

TEST(TextSafety, CutsNamesAtCharacterBoundaries) {
    struct Case {
        std::string_view text;
        std::size_t maxBytes;
        std::string_view expected;
    };
    // "é" is two bytes, "€" three and "😀" four: a cut that falls inside one drops the whole character.
    for (const Case& c :
         {Case{"Ann", 11, "Ann"}, Case{"Annabelle-Lee", 11, "Annabelle-L"}, Case{"Renée", 4, "Ren"},
          Case{"Renée", 5, "René"}, Case{"Renée", 6, "Renée"}, Case{"a€", 3, "a"}, Case{"😀x", 3, ""},
          Case{"😀x", 4, "😀"}, Case{"e\u0301x", 2, ""}, Case{"e\u0301x", 3, "e\u0301"}, Case{"", 0, ""}}) {
        // An accent typed after its letter counts as part of it: "e" with its accent takes three
        // bytes, so a limit of two leaves nothing rather than a bare "e".
        EXPECT_EQ(CutAtCharacterBoundary(c.text, c.maxBytes), c.expected) << c.text << " " << c.maxBytes;
    }
    // Only the letters a to z change here; the accented one keeps its case in both directions.
    EXPECT_EQ(ToUpperAscii("ann é-z"), "ANN é-Z");
    EXPECT_EQ(ToLowerAscii("ANN É"), "ann É");
}

TEST(TextSafety, ChangesTheCaseOfLettersOfEveryScriptAndPassesBrokenBytes) {
    // Two letters change in one direction only: İ is left alone when lowering, and ſ becomes S
    // when raising but is not turned into s. Broken bytes are copied as they are, and the valid
    // letters around them still change.
    const struct {
        std::string_view text, upper, lower;
    } kTexts[] = {
        {"Дмитрий Émile ø z", "ДМИТРИЙ ÉMILE Ø Z", "дмитрий émile ø z"},
        {"İstanbul ſ 😀 翔", "İSTANBUL S 😀 翔", "istanbul ſ 😀 翔"},
        // Overlong, cut short, a surrogate half, a lone continuation byte after a letter.
        {"\xc0\xaf-a", "\xc0\xaf-A", "\xc0\xaf-a"},
        {"a\xd0", "A\xd0", "a\xd0"},
        {"\xed\xa0\x80-b", "\xed\xa0\x80-B", "\xed\xa0\x80-b"},
        {"Д\x80", "Д\x80", "д\x80"},
        {"", "", ""},
    };
    for (const auto& text : kTexts) {
        EXPECT_EQ(ToUpperLetters(text.text), text.upper) << text.text;
        EXPECT_EQ(ToLowerLetters(text.text), text.lower) << text.text;
    }
}

// Only a name written from the right is set apart from its sentence; any other text, broken bytes too, is unchanged.
TEST(TextSafety, IsolatesANameWrittenFromTheRight) {
    // The marks added are the Unicode isolate pair. A name that begins in Latin letters is wrapped
    // as well if it goes on in a script written from the right.
    const struct {
        std::string_view text, isolated;
    } kTexts[] = {
        {"Ann Lee", "Ann Lee"},
        {"王小明", "王小明"},
        {"a\xd0", "a\xd0"},
        {"", ""},
        {"محمد علي", "\u2068محمد علي\u2069"},
        {"Dov דוד", "\u2068Dov דוד\u2069"},
    };
    for (const auto& text : kTexts) EXPECT_EQ(IsolatedText(text.text), text.isolated) << text.text;
}

TEST(TextSafety, CountsAndTakesWholeCharacters) {
    // Characters are counted as code points, so the joined emoji counts as three, its joiner
    // included. Taking two of them would split it, so nothing is taken; with three it comes whole.
    // Asking for more than there is returns the full text.
    struct Case {
        std::string_view text;
        std::size_t characters;
        std::size_t taken;
        std::string_view firstTaken;
    };
    for (const Case& c : {Case{"", 0, 3, ""}, Case{"Ann", 3, 2, "An"}, Case{"Renée", 5, 4, "René"},
                          Case{"Renée", 5, 9, "Renée"}, Case{"😀€é", 3, 2, "😀€"}, Case{"日本語", 3, 0, ""},
                          // An accent typed after its letter, and an emoji joined of two, stay whole.
                          Case{"Rene\u0301e", 6, 4, "Ren"}, Case{"Rene\u0301e", 6, 5, "Rene\u0301"},
                          Case{"👩\u200d👧!", 4, 2, ""}, Case{"👩\u200d👧!", 4, 3, "👩\u200d👧"}}) {
        EXPECT_EQ(CountCharacters(c.text), c.characters) << c.text;
        EXPECT_EQ(FirstCharacters(c.text, c.taken), c.firstTaken) << c.text << " " << c.taken;
    }
}

// The first letter comes with whatever belongs to it: an accent typed after it, the parts of a joined emoji, a skin
// tone; a byte that starts no character is a letter of its own.
TEST(TextSafety, TakesTheFirstLetterWithItsMarks) {
    const std::pair<std::string_view, std::string_view> kTexts[] = {
        {"", ""},
        {"ann", "a"},
        {"émile", "é"},
        {"e\u0301\u0323mile", "e\u0301\u0323"},
        {"👍🏽 ok", "👍🏽"},
        {"👩\u200d👧!", "👩\u200d👧"},
        {"王小明", "王"},
        {"\xff\xfe", "\xff"},
    };
    for (const auto& [text, first] : kTexts) EXPECT_EQ(FirstLetter(text), first) << text;
}

TEST(TextSafety, RefusesNamesThatLeaveTheirFolder) {
    // Any ".." part is refused, even in a/../b, which would end up inside the folder after all.
    // Either slash at the start is refused too.
    for (const char* path : {"", "/etc", "\\a", "..", "a/../b", "a\\..", "../a"}) {
        EXPECT_FALSE(IsSafeRelativePath(path)) << path;
    }
    // Dots that are only part of a longer name are allowed, as are a trailing slash and a leading
    // "./".
    for (const char* path : {"a", "a/b/", "..a/b..", "./a"}) EXPECT_TRUE(IsSafeRelativePath(path)) << path;
    // A single component is held to more: no slash of either kind, and "." is refused as well.
    for (const char* name : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(IsSafePathComponent(name)) << name;
    // The explicit length keeps the null byte in the view; a C function would stop there and see
    // just "..".
    EXPECT_FALSE(IsSafePathComponent(std::string_view("..\0a", 4)));
    EXPECT_TRUE(IsSafePathComponent("pack.v2.zip"));
}
