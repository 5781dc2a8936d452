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
    };
    for (const auto& row : rows) {
        const engine::TextLayout layout(row.text, row.width, row.insideWords, [](char32_t, char32_t) { return 1.0F; });
        std::vector<std::u32string> lines;
        for (const auto& line : layout.lines) lines.push_back(line.characters);
        EXPECT_EQ(lines, row.lines) << row.text;
    }
}

} // namespace
