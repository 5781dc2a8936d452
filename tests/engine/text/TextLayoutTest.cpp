#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLayout, BreaksLines) {
    const struct {
        const char* text;
        float width;
        bool insideWords;
        std::vector<std::u32string> lines;
    } rows[] = {
        {"", 5, false, {}},
        {"ab cd ef", -1, false, {U"ab cd ef"}},
        {"ab cd ef", 0, false, {U"ab cd ef"}},
        {"ab cd ef", 5, false, {U"ab cd", U"ef"}},
        {"ab   cd", 3, false, {U"ab", U"cd"}},
        {"1,000,000 coins", 4, false, {U"1,000,000", U"coins"}},
        {"ab cdefgh", 4, true, {U"ab c", U"defg", U"h"}},
        {"abcd ef", 4, true, {U"abcd", U"ef"}},
        {"ab", 0.5F, true, {U"a", U"b"}},
        {"  ab", 1, true, {U"  a", U"b"}},
        {"a\n\nb\n", 5, false, {U"a", U"", U"b", U""}},
        // Cut between letters only: never between a letter and its accent, nor inside an emoji joined of several.
        {"e\u0301e\u0301", 1.5F, true, {U"e\u0301", U"e\u0301"}},
        {"ae\u0301", 1.5F, true, {U"a", U"e\u0301"}},
        {"\U0001F469\u200D\U0001F467x", 1, true, {U"\U0001F469\u200D\U0001F467", U"x"}},
    };
    const auto advance = [](char32_t, char32_t) { return 1.0F; };
    const auto linesOf = [](const engine::TextLayout& layout) {
        std::vector<std::u32string> lines;
        for (const auto& line : layout.lines) lines.push_back(line.characters);
        return lines;
    };
    // A label lays its texts out in one place, one after another: nothing of a longer one may stay behind.
    engine::TextLayout reused;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t index = 0; index < std::size(rows); ++index) {
            const auto& row = rows[pass == 0 ? index : std::size(rows) - 1 - index];
            const engine::TextLayout layout(row.text, row.width, row.insideWords, advance);
            EXPECT_EQ(linesOf(layout), row.lines) << row.text;
            reused.Assign(row.text, row.width, row.insideWords, advance);
            EXPECT_EQ(linesOf(reused), row.lines) << row.text;
            EXPECT_EQ(reused.width, layout.width) << row.text;
        }
    }
}

} // namespace
