#include "engine/files/Files.h"
#include "engine/graphics/EngineTextureCache.h"
#include "engine/scene/EngineSprite.h"
#include "engine/text/EngineBitmapLabel.h"
#include "engine/text/EngineTrueTypeLabel.h"
#include "engine/text/TrueTypeFont.h"
#include "engine/text/Unicode.h"
#include "tests/engine/Canvas.h"
#include "tests/support/Paths.h"
#include "tests/support/ScratchPackage.h"

#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using testing::ElementsAre;

// Blocks of 8 x 8 in cells of 10 x 10: "A" is white and "é", on the second page, is red.
constexpr const char* kBlockFont = R"(info face="Blocks" size=10
common lineHeight=10 base=8 scaleW=16 scaleH=16 pages=2
page id=0 file="white page.png"
page id=1 file="red.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0
char id=65 x=0 y=0 width=8 height=8 xoffset=1 yoffset=2 xadvance=10 page=0
char id=233 x=0 y=0 width=8 height=8 xoffset=1 yoffset=2 xadvance=10 page=1
kerning first=233 second=233 amount=-3
)";

// The blocks again, with green letters of a TrueType font for what they lack.
constexpr const char* kBlocksWithLetters = R"(info face="Blocks" size=10
common lineHeight=20 base=16 scaleW=16 scaleH=16 pages=1
fallback file="Sans.ttf" size=20 base=16 top=00ff00ff bottom=00ff00ff outline=0000ffff outlineWidth=0
page id=0 file="white page.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0
char id=65 x=0 y=0 width=8 height=8 xoffset=1 yoffset=8 xadvance=10 page=0
)";

// Both again, with the letters outlined in blue, as a heading's are.
constexpr const char* kOutlinedBlocks = R"(info face="Blocks" size=10
common lineHeight=20 base=16 scaleW=16 scaleH=16 pages=1
fallback file="Sans.ttf" size=20 base=16 top=00ff00ff bottom=00ff00ff outline=0000ffff outlineWidth=2
page id=0 file="white page.png"
char id=65 x=0 y=0 width=8 height=8 xoffset=1 yoffset=8 xadvance=10 page=0
)";

class BitmapAndTrueTypeLabels : public testing::Test, public test::Canvas {
    const test::ScratchPackage package{
        {{"fonts/blocks.fnt", kBlockFont},
         {"fonts/white page.png", test::SolidPng(16, 16)},
         {"fonts/red.png", test::SolidPng(16, 16, 0xFF0000)},
         {"fonts/lettered blocks.fnt", kBlocksWithLetters},
         {"fonts/outlined blocks.fnt", kOutlinedBlocks},
         {"fonts/Sans.ttf", test::ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")}}};

protected:
    /// Left, bottom, right and top around what is lit in a colour channel (0xFF0000 for red) between two columns.
    std::array<int, 4> ChannelBounds(unsigned channel, int fromX, int toX) const {
        std::array<int, 4> bounds{kSide, kSide, 0, 0};
        for (int y = 0; y < kSide; ++y) {
            for (int x = fromX; x < toX; ++x) {
                if ((ColorAt(x, y) & channel) == 0) continue;
                bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x + 1), y + 1};
            }
        }
        return bounds;
    }
};

TEST_F(BitmapAndTrueTypeLabels, ABitmapLabelWrapsAndAlignsAroundItsAnchor) {
    const auto label = EngineBitmapLabel::Create("AAAA é", "fonts/blocks.fnt", 45, engine::kAlignRight);
    label->SetPosition({50, 50});
    label->SetOpacity(51);
    Paint([&] { label->Visit(); });

    EXPECT_EQ(label->GetContentSize(), (EngineSize{40, 20}));
    EXPECT_THAT(InkBounds(), ElementsAre(31, 40, 69, 58));
    EXPECT_EQ(ColorAt(35, 54), 0x333333U);
    EXPECT_EQ(ColorAt(35, 44), 0U);
    EXPECT_EQ(ColorAt(65, 44), 0x330000U);
}

// What a reader of the screen is told of where the letters went is what the pixels show: moved and scaled by the
// transform they are drawn under, cut by the scissor, and nothing for a draw that it did not ask about or that shows
// nothing.
TEST_F(BitmapAndTrueTypeLabels, ABitmapLabelNotesWhereTheDrawThatWasAskedPutItsLetters) {
    const auto label = EngineBitmapLabel::Create("AAAA é", "fonts/blocks.fnt", 45, engine::kAlignRight);
    label->SetPosition({50, 50});
    label->SetScale(2);
    Paint([&] { label->Visit(); });
    EXPECT_FALSE(label->GetNotedInk()) << "not asked";

    label->NoteNextDraw();
    Paint([&] { label->Visit(); });
    const auto [left, bottom, right, top] = InkBounds();
    ASSERT_TRUE(label->GetNotedInk());
    const EngineRect ink = *label->GetNotedInk();
    EXPECT_THAT((std::array{ink.MinX(), ink.MinY(), ink.MaxX(), ink.MaxY()}),
                testing::Pointwise(testing::FloatNear(0.01F), std::array{left, bottom, right, top}));

    label->NoteNextDraw();
    Paint([&] {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 40, 100);
        label->Visit();
        glDisable(GL_SCISSOR_TEST);
    });
    ASSERT_TRUE(label->GetNotedInk());
    EXPECT_FLOAT_EQ(label->GetNotedInk()->MaxX(), 40);
    EXPECT_FLOAT_EQ(label->GetNotedInk()->MinX(), ink.MinX());

    label->SetOpacity(0);
    label->NoteNextDraw();
    Paint([&] { label->Visit(); });
    EXPECT_FALSE(label->GetNotedInk()) << "faded out";
}

TEST_F(BitmapAndTrueTypeLabels, AFontsPagesLeaveTheCacheWithTheLastOneThatDrawsThem) {
    EngineTextureCache& cache = EngineTextureCache::Shared();
    Ref<EngineBitmapLabel> first = EngineBitmapLabel::Create("A", "fonts/blocks.fnt");
    Ref<EngineBitmapLabel> second = EngineBitmapLabel::Create("A", "fonts/blocks.fnt");
    Ref<EngineSprite> sprite = EngineSprite::Create("fonts/red.png");
    ASSERT_TRUE(cache.Find("fonts/white page.png") && cache.Find("fonts/red.png"));

    first = nullptr;
    EXPECT_TRUE(cache.Find("fonts/white page.png"));
    second = nullptr;
    EXPECT_FALSE(cache.Find("fonts/white page.png"));
    EXPECT_TRUE(cache.Find("fonts/red.png"));
    sprite = nullptr;
    EXPECT_FALSE(cache.Find("fonts/red.png"));
}

TEST_F(BitmapAndTrueTypeLabels, ABitmapLabelIsAsLargeAsItsText) {
    const auto label = EngineBitmapLabel::Create("", "fonts/blocks.fnt");
    EXPECT_EQ(label->GetContentSize(), EngineSize{});
    label->SetText("éé?A");
    // Kerned; the character that the font lacks is a box five pixels wide, of four fifths of the line.
    EXPECT_EQ(label->GetContentSize(), (EngineSize{32, 10}));
    label->SetWidth(20);
    label->SetBreakInsideWords(true);
    EXPECT_EQ(label->GetContentSize(), (EngineSize{17, 20}));
}

// A letter that the pages lack comes from the TrueType font in the font's own colour, standing on its baseline; one
// that neither font has is a hollow box; a joiner is nothing, and takes no room.
TEST_F(BitmapAndTrueTypeLabels, ABitmapLabelDrawsWhatItsPagesLackFromItsTrueTypeFontAndABoxForWhatNoneHas) {
    const auto label = EngineBitmapLabel::Create("AŁ", "fonts/lettered blocks.fnt");
    ASSERT_TRUE(label);
    label->SetAnchorPoint({0, 0});
    label->SetPosition({10, 40});
    Paint([&] { label->Visit(); });

    // The block "A": white, 8 high, sitting on the baseline 4 above the label's bottom.
    EXPECT_EQ(ColorAt(14, 47), 0xFFFFFFU);
    const auto [letterLeft, letterBottom, letterRight, letterTop] = ChannelBounds(0x00FF00, 20, 100);
    // "Ł" of 20 pixels: a capital of 0.73 em from the baseline, at the pen after the block.
    EXPECT_NEAR(letterLeft, 22, 2);
    EXPECT_EQ(letterBottom, 44);
    EXPECT_NEAR(letterTop - letterBottom, 15, 1);
    EXPECT_EQ(ColorAt(letterLeft + 1, letterBottom + 5) & 0xFF00FF, 0U) << "in the fill's colour only";
    const float withLetter = label->GetContentSize().width;
    EXPECT_GT(withLetter, 10 + 10);

    label->SetText("AŁ\u200d中");
    Paint([&] { label->Visit(); });
    // The box moves the pen 13, two pixels after the pen, ten wide and fourteen high.
    EXPECT_EQ(label->GetContentSize().width, withLetter + 13) << "no room for the joiner";
    const auto [boxLeft, boxBottom, boxRight, boxTop] = ChannelBounds(0x00FF00, letterRight + 1, 100);
    EXPECT_EQ(boxLeft, 10 + withLetter + 2);
    EXPECT_EQ(boxBottom, 44);
    EXPECT_EQ(boxTop - boxBottom, 14);
    EXPECT_EQ(boxRight - boxLeft, 10);
    EXPECT_EQ(ColorAt((boxLeft + boxRight) / 2, (boxBottom + boxTop) / 2), 0U) << "hollow";
}

// "محمد" in an outlined font is as whole as without the outline: the outlines lie under every letter's fill, so that
// none covers the stroke that joins its letter to the one before, and the word's joins have no room put into them.
TEST_F(BitmapAndTrueTypeLabels, AnOutlinedArabicWordKeepsItsJoinedStrokesWhole) {
    const auto fills = [&](const char* font) {
        const auto label = EngineBitmapLabel::Create("\u0645\u062d\u0645\u062f", font);
        EXPECT_TRUE(label);
        std::vector<std::pair<int, int>> filled;
        if (!label) return filled;
        label->SetAnchorPoint({0, 0});
        label->SetPosition({20, 40});
        Paint([&] { label->Visit(); });
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const unsigned color = ColorAt(x, y);
                if ((color >> 8 & 0xFF) > 0xE0 && (color & 0xFF) < 0x20) filled.emplace_back(x, y);
            }
        }
        return filled;
    };
    const std::vector<std::pair<int, int>> plain = fills("fonts/lettered blocks.fnt");
    const std::vector<std::pair<int, int>> outlined = fills("fonts/outlined blocks.fnt");
    ASSERT_GT(plain.size(), 60U);
    std::vector<std::pair<int, int>> lost;
    std::set_difference(plain.begin(), plain.end(), outlined.begin(), outlined.end(), std::back_inserter(lost));
    EXPECT_TRUE(lost.empty()) << lost.size() << " pixels of the fill lost, the first at " << lost[0].first << ", "
                              << lost[0].second;
}

TEST_F(BitmapAndTrueTypeLabels, ATrueTypeLabelIsAlignedInsideItsBox) {
    const auto label = EngineTrueTypeLabel::Create("Hi", "Sans", 20, {80, 60}, engine::kAlignLeft, engine::kAlignTop);
    ASSERT_TRUE(label);
    label->SetPosition({50, 50});
    label->SetColor({0, 255, 0});
    Paint([&] { label->Visit(); });
    const auto [left, bottom, right, top] = InkBounds();
    // A capital of this font is 0.73 em high and its top is 0.2 em below the top of the line.
    EXPECT_NEAR(left, 12, 2);
    EXPECT_NEAR(top, 76, 2);
    EXPECT_NEAR(top - bottom, 15, 2);
    EXPECT_EQ(ColorAt(left + 1, top - 4) & 0xFF00FF, 0U);

    label->SetHorizontalAlignment(engine::kAlignRight);
    label->SetVerticalAlignment(engine::kAlignBottom);
    Paint([&] { label->Visit(); });
    EXPECT_NEAR(InkBounds()[2], 88, 2);
    EXPECT_NEAR(InkBounds()[1], 25, 2);
    EXPECT_EQ(label->GetTextureSize(), (EngineSize{80, 60}));
}

// A font is read once, by whichever of its names it is asked for.
TEST_F(BitmapAndTrueTypeLabels, ATrueTypeFontIsHeldOnceUnderEachOfItsNames) {
    engine::TrueTypeFont* font = engine::TrueTypeFont::Load("Sans");
    ASSERT_TRUE(font);
    EXPECT_EQ(engine::TrueTypeFont::Load("Sans.ttf"), font);
    EXPECT_EQ(engine::TrueTypeFont::Load("fonts/Sans.ttf"), font);
}

TEST_F(BitmapAndTrueTypeLabels, ATrueTypeLabelWithoutABoxFollowsItsText) {
    const auto label = EngineTrueTypeLabel::Create("H", "Sans.ttf", 20);
    const EngineSize letter = label->GetTextureSize();
    label->SetText("HHH\nH");
    EXPECT_EQ(label->GetTextureSize(), (EngineSize{letter.width * 3, letter.height * 2}));
    label->SetText("");
    EXPECT_EQ(label->GetTextureSize(), EngineSize{});
}

} // namespace

// A character that no font has is a hollow box that moves the pen as a narrow letter does; a joiner is nothing.
TEST_F(BitmapAndTrueTypeLabels, ATrueTypeLabelDrawsABoxForWhatItsFontLacks) {
    const auto label = EngineTrueTypeLabel::Create("\uE000\u200d", "Sans.ttf", 20);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetTextureSize().width, 13);
    label->SetPosition({50.5F, 50}); // on whole pixels, as its width is odd
    Paint([&] { label->Visit(); });
    const auto [left, bottom, right, top] = InkBounds();
    EXPECT_EQ(right - left, 10);
    EXPECT_EQ(top - bottom, 14);
    EXPECT_EQ(ColorAt((left + right) / 2, (bottom + top) / 2), 0U) << "hollow";
}

namespace {

/// One character in UTF-16, as a pair of surrogates past the first plane (an emoji).
std::u16string Utf16(char32_t character) {
    if (character < 0x10000) return std::u16string(1, static_cast<char16_t>(character));
    const char32_t above = character - 0x10000;
    return {static_cast<char16_t>(0xD800 + (above >> 10)), static_cast<char16_t>(0xDC00 + (above & 0x3FF))};
}

} // namespace

/// The package's own bitmap fonts, as the game draws names with them.
class PackagedFonts : public testing::Test, public test::Canvas {
protected:
    PackagedFonts() { engine::files::SetPackagePath(test::BuildDirectory() / "test-package.zip"); }

    /// The frame with the text alone on it, drawn so that the largest font's letters fit.
    EngineImage Drawn(const std::string& text, const std::string& font) {
        const auto label = EngineBitmapLabel::Create(text, "assets/" + font + "-hd.fnt");
        EXPECT_TRUE(label) << font;
        if (!label) return {};
        label->SetPosition({50, 50});
        label->SetScale(60 / std::max(label->GetContentSize().height, 60.0F));
        Paint([&] { label->Visit(); });
        return Frame();
    }

    /// The frame that the last paint left.
    EngineImage Frame() const {
        EngineImage frame = EngineImage::Transparent(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const unsigned color = ColorAt(x, y);
                std::uint8_t* pixel = &frame.pixels[(y * kSide + x) * EngineImage::kBytesPerPixel];
                pixel[0] = color >> 16, pixel[1] = color >> 8 & 0xFF, pixel[2] = color & 0xFF;
            }
        }
        return frame;
    }
};

// Names come in any script. Each letter of each is drawn in each kind of font that shows names, small and large
// (above 64 pixels the pages hold no accented letters at all): it leaves ink, and not the box that stands for a
// letter that no font has.
TEST_F(PackagedFonts, EveryLetterOfANameInAnyOfManyScriptsIsDrawn) {
    const std::string kNames[] = {
        "Zoë-Åsa-Łucja",      // Polish and Nordic
        "Ayşe Yağmur Işık",   // Turkish
        "Erdős Győző",        // Hungarian
        "Ștefan Țurcanu",     // Romanian
        "Nguyễn Thị Hương",   // Vietnamese
        "Αλέξανδρος Παπάς",   // Greek
        "Людмила Щербакова",  // Russian
        "Олександра Ґудзь",   // Ukrainian
        "José Muñoz Günther", // Western European
        "王小明",             // Chinese
        "さくら サクラ",      // Japanese
        "김민준",             // Korean
        "محمد علي",           // Arabic
        "דוד כהן",            // Hebrew
        "Lucky 🍀 Star 🌞",     // emoji
    };
    const char* const kFonts[] = {"Body_16", "Heading_24", "Gold_64", "SourceSansBold_100", "SourceSansRegPurple_100"};
    for (const char* font : kFonts) {
        // A character of the private use area, which no font of the package has.
        const EngineImage box = Drawn("\uE000", font);
        for (const std::string& name : kNames) {
            for (const char32_t character : engine::unicode::DecodeUtf8(name)) {
                if (character == U' ') continue;
                const std::string letter = engine::unicode::Utf16ToUtf8(Utf16(character));
                const EngineImage drawn = Drawn(letter, font);
                EXPECT_TRUE(std::any_of(drawn.pixels.begin(), drawn.pixels.end(), [](auto value) { return value; }))
                    << letter << " of " << name << " in " << font << " left no ink";
                EXPECT_NE(drawn.pixels, box.pixels) << letter << " of " << name << " in " << font << " is a box";
            }
        }
    }
}

// A line with letters that the font lacks is shaped, with ligatures and kerning, and sized and aligned by its shaped
// width: the picture ends where the last letter's ink does, less that letter's narrow side bearing.
TEST_F(PackagedFonts, AShapedTrueTypeLineIsAsWideAsItIsDrawn) {
    engine::TrueTypeFont* font = engine::TrueTypeFont::Load("SourceSansPro-Regular.ttf");
    ASSERT_TRUE(font);
    for (const int horizontal : {engine::kAlignLeft, engine::kAlignRight}) {
        const EngineImage picture = font->Render("office flow fi\u738b", 20, {0, 0}, horizontal, engine::kAlignTop);
        int right = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.pixels[static_cast<std::size_t>((y * picture.width + x) * EngineImage::kBytesPerPixel + 3)])
                    right = std::max(right, x + 1);
            }
        }
        ASSERT_GT(picture.width, 100);
        EXPECT_NEAR(right, picture.width, 1) << "aligned " << horizontal;
    }
}

// A field in an outline font draws the names of other scripts too, from the package's fonts behind it: ink that is not
// the boxes that stand for what no font has.
TEST_F(PackagedFonts, ATrueTypeLabelDrawsNamesOfOtherScriptsFromThePackagesFonts) {
    const auto drawn = [&](const std::string& text) {
        const auto label = EngineTrueTypeLabel::Create(text, "SourceSansPro-Regular.ttf", 20);
        EXPECT_TRUE(label);
        if (!label) return EngineImage{};
        label->SetPosition({50, 50});
        Paint([&] { label->Visit(); });
        return Frame();
    };
    for (const std::string name : {"王小明", "さくら", "김민준", "محمد", "דוד"}) {
        std::string boxes;
        for (std::size_t count = engine::unicode::DecodeUtf8(name).size(); count > 0; --count) boxes += "\uE000";
        const EngineImage image = drawn(name);
        EXPECT_TRUE(std::any_of(image.pixels.begin(), image.pixels.end(), [](auto value) { return value; })) << name;
        EXPECT_NE(image.pixels, drawn(boxes).pixels) << name;
    }
}
