#include "engine/graphics/EngineTextureCache.h"
#include "engine/scene/EngineSprite.h"
#include "engine/text/EngineBitmapLabel.h"
#include "engine/text/EngineTrueTypeLabel.h"
#include "tests/engine/Canvas.h"
#include "tests/support/ScratchPackage.h"

#include <GLES2/gl2.h>
#include <gmock/gmock.h>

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

class BitmapAndTrueTypeLabels : public testing::Test, public test::Canvas {
    const test::ScratchPackage package{
        {{"fonts/blocks.fnt", kBlockFont},
         {"fonts/white page.png", test::SolidPng(16, 16)},
         {"fonts/red.png", test::SolidPng(16, 16, 0xFF0000)},
         {"fonts/Sans.ttf", test::ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")}}};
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
    EXPECT_EQ(label->GetContentSize(), (EngineSize{27, 10})) << "kerned, and without the unknown character";
    label->SetWidth(20);
    label->SetBreakInsideWords(true);
    EXPECT_EQ(label->GetContentSize(), (EngineSize{17, 20}));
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

TEST_F(BitmapAndTrueTypeLabels, ATrueTypeLabelWithoutABoxFollowsItsText) {
    const auto label = EngineTrueTypeLabel::Create("H", "Sans.ttf", 20);
    const EngineSize letter = label->GetTextureSize();
    label->SetText("HHH\nH");
    EXPECT_EQ(label->GetTextureSize(), (EngineSize{letter.width * 3, letter.height * 2}));
    label->SetText("");
    EXPECT_EQ(label->GetTextureSize(), EngineSize{});
}

} // namespace
