#include "engine/text/TextShaping.h"

#include "engine/files/Files.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"
#include "tests/support/Paths.h"
#include "tests/support/ScratchPackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::ShapedLine;

/// DejaVu Sans for Latin, Greek, Cyrillic, Arabic and Hebrew, then WenQuanYi Micro Hei for Chinese, Japanese and
/// Korean, as the package has them behind its bitmap fonts.
class TextShaping : public testing::Test {
    const test::ScratchPackage package{
        {{"fonts/Sans.ttf", test::ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")},
         {"fonts/EastAsian.ttf", test::ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")}}};

protected:
    ShapedLine Shaped(std::u32string_view text) const {
        ShapedLine line;
        line.Shape(text, nullptr, fontChain, {.pixelSize = 20, .spacing = 0, .boxAdvance = 13});
        return line;
    }

    static std::vector<std::uint32_t> Clusters(const ShapedLine& line) {
        std::vector<std::uint32_t> clusters;
        for (const ShapedLine::Glyph& glyph : line.glyphs) clusters.push_back(glyph.cluster);
        return clusters;
    }

    const std::vector<engine::TrueTypeFont*> chain{engine::TrueTypeFont::Load("fonts/Sans.ttf"),
                                                   engine::TrueTypeFont::Load("fonts/EastAsian.ttf")};
    mutable engine::FontChain fontChain{chain};
};

// "محمد" runs from the right, its first letter rightmost, and its letters join: each takes its initial, medial or final
// form, none the form that it has alone.
TEST_F(TextShaping, AnArabicWordRunsFromTheRightInItsJoinedForms) {
    ASSERT_TRUE(chain[0] && chain[1]);
    const std::u32string word = U"\u0645\u062d\u0645\u062f";
    const ShapedLine line = Shaped(word);
    ASSERT_EQ(line.glyphs.size(), 4U);
    EXPECT_EQ(Clusters(line), (std::vector<std::uint32_t>{3, 2, 1, 0}));
    for (std::size_t index = 0; index < word.size(); ++index) {
        const ShapedLine letter = Shaped(word.substr(index, 1));
        const auto& glyph = line.glyphs[word.size() - 1 - index];
        EXPECT_EQ(glyph.font, 0);
        EXPECT_NE(glyph.glyph, letter.glyphs.at(0).glyph) << "letter " << index << " takes its isolated form";
    }
    EXPECT_TRUE(std::is_sorted(line.glyphs.begin(), line.glyphs.end(),
                               [](const auto& left, const auto& right) { return left.x < right.x; }));
}

// In a left-to-right sentence a right-to-left name keeps its place and its own direction; so does a Hebrew one.
TEST_F(TextShaping, ANameWrittenFromTheRightRunsSoInsideALatinSentence) {
    const ShapedLine arabic = Shaped(U"Hi \u0645\u062d\u0645\u062f!");
    EXPECT_EQ(Clusters(arabic), (std::vector<std::uint32_t>{0, 1, 2, 6, 5, 4, 3, 7}));
    const ShapedLine hebrew = Shaped(U"Hi \u05d3\u05d5\u05d3 \u05db\u05d4\u05df");
    EXPECT_EQ(Clusters(hebrew), (std::vector<std::uint32_t>{0, 1, 2, 9, 8, 7, 6, 5, 4, 3}));
}

// A line of the interface runs left to right even when a name written from the right starts it, isolated or not: the
// name first and reversed in its own place, the sentence after it in order, its "!" last on the right.
TEST_F(TextShaping, ASentenceThatStartsWithANameWrittenFromTheRightStillRunsLeftToRight) {
    const std::u32string kSentence = U" sent you 100 free coins!";
    const std::u32string kNames[] = {U"\u0645\u062d\u0645\u062f", U"\u05d3\u05d5\u05d3"};
    for (const std::u32string& name : kNames) {
        for (const bool isolated : {false, true}) {
            SCOPED_TRACE(testing::Message() << "name of " << name.size() << " letters, isolated " << isolated);
            const std::u32string text = isolated ? U"\u2068" + name + U"\u2069" + kSentence : name + kSentence;
            const ShapedLine line = Shaped(text);
            const std::uint32_t first = isolated ? 1 : 0;
            const std::uint32_t after = first + static_cast<std::uint32_t>(name.size()) + (isolated ? 1 : 0);
            std::vector<std::uint32_t> expected;
            for (std::uint32_t letter = first + static_cast<std::uint32_t>(name.size()); letter-- > first;)
                expected.push_back(letter);
            for (std::uint32_t index = after; index < text.size(); ++index) expected.push_back(index);
            std::vector<std::uint32_t> drawn;
            for (const ShapedLine::Glyph& glyph : line.glyphs)
                if (text[glyph.cluster] != U' ' && text[glyph.cluster] != U'\u2068' && text[glyph.cluster] != U'\u2069')
                    drawn.push_back(glyph.cluster);
            std::erase_if(expected, [&](std::uint32_t index) { return text[index] == U' '; });
            EXPECT_EQ(drawn, expected);
            EXPECT_TRUE(std::is_sorted(line.glyphs.begin(), line.glyphs.end(),
                                       [](const auto& left, const auto& right) { return left.x < right.x; }));
        }
    }
}

// A name in Chinese, Japanese or Korean comes whole from the second font, which has what the first one lacks; a
// character that no font has is a box, and the letters around it still draw.
TEST_F(TextShaping, EachLetterComesFromTheFirstFontThatHasIt) {
    for (const std::u32string name : {U"\u738b\u5c0f\u660e", U"\u3055\u304f\u3089", U"\uae40\ubbfc\uc900"}) {
        const ShapedLine line = Shaped(name);
        ASSERT_EQ(line.glyphs.size(), name.size());
        for (const ShapedLine::Glyph& glyph : line.glyphs) {
            EXPECT_EQ(glyph.font, 1);
            EXPECT_NE(glyph.glyph, 0U);
        }
        EXPECT_GT(line.width, 3 * 15);
    }
    const ShapedLine mixed = Shaped(U"A\U0001FAE8\u738b");
    ASSERT_EQ(mixed.glyphs.size(), 3U);
    EXPECT_EQ(mixed.glyphs[0].font, 0);
    EXPECT_EQ(mixed.glyphs[1].font, ShapedLine::kBox);
    EXPECT_EQ(mixed.glyphs[2].font, 1);
    EXPECT_FLOAT_EQ(mixed.glyphs[2].x - mixed.glyphs[1].x, 13);
}

// Letters of a bitmap font's pages keep their advances and kerning when a line is shaped, as when it is not.
TEST_F(TextShaping, ALatinLineLaysOutAsOnItsPages) {
    const auto own = engine::BitmapFont::Parse(R"(common lineHeight=10
page id=0 file="page.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0
char id=65 x=0 y=0 width=8 height=8 xoffset=1 yoffset=2 xadvance=10 page=0
char id=233 x=0 y=0 width=8 height=8 xoffset=1 yoffset=2 xadvance=10 page=0
kerning first=233 second=233 amount=-3
)");
    ASSERT_TRUE(own);
    ShapedLine line;
    line.Shape(U"A\u00e9\u00e9 A", &*own, fontChain, {.pixelSize = 20, .spacing = 0, .boxAdvance = 13});
    std::vector<float> places;
    for (const ShapedLine::Glyph& glyph : line.glyphs) {
        EXPECT_EQ(glyph.font, ShapedLine::kOwnLetter);
        places.push_back(glyph.x);
    }
    EXPECT_EQ(places, (std::vector<float>{0, 10, 17, 27, 37}));
    EXPECT_EQ(line.width, 47);
}

// An accent typed after its letter goes with it, into the same font and onto the letter.
TEST_F(TextShaping, AMarkStaysWithItsLetter) {
    const ShapedLine line = Shaped(U"\u738be\u0301");
    ASSERT_GE(line.glyphs.size(), 2U);
    for (std::size_t index = 1; index < line.glyphs.size(); ++index) EXPECT_EQ(line.glyphs[index].font, 0);
    EXPECT_FLOAT_EQ(line.width, Shaped(U"\u738be").width) << "over the e, not after it";
    EXPECT_TRUE(Shaped(U"").glyphs.empty());

    // A letter of a bitmap font's pages whose accent the pages lack goes along with it into the outline font.
    const auto own = engine::BitmapFont::Parse(R"(common lineHeight=10
page id=0 file="page.png"
char id=101 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=10 page=0
)");
    ASSERT_TRUE(own);
    ShapedLine accented;
    accented.Shape(U"ee\u0301", &*own, fontChain, {.pixelSize = 20, .spacing = 0, .boxAdvance = 13});
    ASSERT_GE(accented.glyphs.size(), 2U);
    EXPECT_EQ(accented.glyphs[0].font, ShapedLine::kOwnLetter);
    EXPECT_EQ(accented.glyphs[0].glyph, U'e');
    for (std::size_t index = 1; index < accented.glyphs.size(); ++index) EXPECT_EQ(accented.glyphs[index].font, 0);
}

} // namespace
