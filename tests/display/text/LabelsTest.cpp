/*
 * Draws text in fonts made of plain squares and finds which points of a row are lit, so alignment
 * can be checked to the point. The labels live on a screen, placed either by a layout box or by an
 * origin. The glyph manager is no screen child and is drawn from the HUD hook. Font files are
 * measured in pixels and halved for the screen, so one "A" is 10 points wide.
 */
#include "display/sprites/VLSTextureCache.h"
#include "display/text/TWBMFontLabel.h"
#include "display/text/VLSBMFontLabel.h"
#include "display/text/VLSFontManager.h"
#include "foundation/Hooks.h"
#include "tests/display/Probes.h"

namespace {

using namespace velisto;
using namespace test;

// In both fonts "A" is a white square of 10 points.
const char* const kBlockFont = "common lineHeight=20 base=20 pages=1\npage id=0 file=\"Block-hd.png\"\n"
                               "char id=65 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=0\n";
const char* const kXmlFont = R"(<font><common lineHeight="20.9"/><char id="32" xadvance="20"/>
    <char id="65" x="0" y="0" width="20" height="20" xadvance="20"/></font>)";

class Labels : public testing::Test {
protected:
    /// The first and last lit point of a row.
    std::pair<int, int> LitSpan(float y) {
        stage.Shoot();
        // Zero means that nothing is lit yet, which is why the scan starts at 1 and a dark row
        // gives (0, 0).
        std::pair span{0, 0};
        for (int x = 1; x < 568; ++x) {
            if (stage.ColorAt(x, y) != kBlack) span = {span.first ? span.first : x, x};
        }
        return span;
    }

    Stage stage{
        {{"Block-hd.fnt", kBlockFont}, {"Xml-hd.fnt", kXmlFont}, {"Block-hd.png", SolidPng(32, 32)}}, 1136, 640};
    VLSGameScreen* screen = stage.Show();
    const layoutData entry{"Label", "Title", 200, 100, 200, 40};
};

TEST_F(Labels, TextIsAlignedInsideItsLayoutBox) {
    auto* label = screen->AddObjectFromLayout<TWBMFontLabel>("", entry, false);
    // The entry's size is halved, so the box is 100 points wide around 200, from 150 to 250. "AA"
    // takes 20 of them at the left, in the middle or at the right.
    const std::pair<int, int> spans[] = {{150, 169}, {190, 209}, {230, 249}};
    for (int alignment = 0; alignment < 3; ++alignment) {
        label->InitWithString("AA", "Block", alignment);
        EXPECT_EQ(LitSpan(100), spans[alignment]);
    }
    label->SetCenterX(300);
    label->SetText("A");
    // The box now spans 250 to 350, and the label is still aligned right from the last round.
    EXPECT_EQ(LitSpan(100), std::pair(340, 349));
    label->SetVisible(false);
    EXPECT_EQ(LitSpan(100), std::pair(0, 0));
}

TEST_F(Labels, TextHangsOnItsOriginAndReturnsThereWhenItChanges) {
    auto* label = screen->AddChild<VLSBMFontLabel>("Block", 300, engine::kAlignRight);
    label->SetOrigin({200, 100});
    label->SetCenterX(50);
    // New text drops the move to 50 and hangs on the origin again. Aligned right, it ends at 200,
    // and scaling keeps that edge while the width grows from 30 to 60.
    label->SetText("AAA");
    EXPECT_EQ(LitSpan(100), std::pair(170, 199));
    EXPECT_EQ(label->GetLabelRect(), (EngineRect{{170, 95}, {30, 10}}));
    label->SetScaleFromCenter(2);
    EXPECT_EQ(LitSpan(100), std::pair(140, 199));
}

TEST_F(Labels, ColourFadesTextAndTheFloatAlphaDoesNot) {
    auto* label = screen->AddChild<TWBMFontLabel>("Block", "A", 0, engine::kAlignCenter);
    label->SetOrigin({200, 100});
    label->SetColor(1, 0.5f, 0, 1);
    label->SetAlpha(0.0f);
    stage.Shoot();
    // Half of 255 is cut to 127, or 0x7F. The text is at full strength in spite of the zero set by
    // SetAlpha; only the alpha of SetColor fades it.
    EXPECT_EQ(stage.ColorAt(200, 100), 0xFF7F00U);
    label->SetColor(1, 1, 1, 0);
    stage.Shoot();
    EXPECT_EQ(stage.ColorAt(200, 100), kBlack);
}

TEST_F(Labels, AMissingFontLeavesAnEmptyLabel) {
    const std::initializer_list<BitmapFontLabel*> labels = {screen->AddChild<TWBMFontLabel>("Missing"),
                                                            screen->AddChild<VLSBMFontLabel>("Missing", 10, 0)};
    for (BitmapFontLabel* label : labels) {
        label->SetOrigin({200, 100});
        label->SetText("A");
        label->SetColor(1, 1, 1, 1);
        label->SetScaleFromCenter(2);
        // Without a font the text is not even stored.
        EXPECT_EQ(label->GetText(), "");
    }
    EXPECT_EQ(LitSpan(100), std::pair(0, 0));
}

TEST_F(Labels, TheGlyphManagerAlignsAndBreaksLines) {
    VLSFontManager font;
    // Drawing before a font is set must be harmless.
    font.DrawString(0, 0, "no font yet", 0);
    font.InitializeWithFontTexture(VLSTextureCache::LoadTexture("Block"), 0, 0, "Xml", 2, VLSFontManager::kHorizontal,
                                   false);
    // Each letter advances 10 points plus a spacing of 2. The "?" is not in the font but counts
    // like an "A", which makes 3 times 12.
    EXPECT_EQ(font.getWidthOfString("A?A"), 36);
    GetHooks().hudPostDraw = [&] {
        font.DrawMultipleLineString(3, 100, 100, "AAAA AA A A", VLSFontManager::kAlignStart);
        font.DrawString(100, 200, "AA", VLSFontManager::kAlignMiddle);
    };
    // The rows hold one word each. Four letters light 3 * 12 + 10 = 46 points, two light 22 and
    // one lights 10.
    EXPECT_EQ(LitSpan(105), std::pair(100, 145));
    EXPECT_EQ(LitSpan(95), std::pair(100, 121));
    EXPECT_EQ(LitSpan(85), std::pair(100, 109));
    // Centring counts the spacing after the last letter too: "AA" is 24 wide and starts at 100 -
    // 12.
    EXPECT_EQ(LitSpan(205), std::pair(88, 109));
    // The hook refers to the local font, so it must be cleared before the font goes out of scope.
    GetHooks().hudPostDraw = nullptr;
}

TEST(GlyphManager, KeepsOnlyTheFirstTwoHundredLettersOfAFont) {
    std::string letters;
    for (int code = 1; code <= 201; ++code) {
        // Letters 200 and 201 get advances of their own to show which one answers. Code 0xC9 is
        // 201, and a width of 6 comes from letter 200, where its own 40 would give 20.
        const int advance = code == 200 ? 12 : code == 201 ? 40 : 8;
        letters += R"(<char id=")" + std::to_string(code) + R"(" xadvance=")" + std::to_string(advance) + R"("/>)";
    }
    const Stage stage{{{"Many-hd.fnt", "<font>" + letters + "</font>"}, {"Block-hd.png", SolidPng(32, 32)}}};
    VLSFontManager font;
    font.InitializeWithFontTexture(VLSTextureCache::LoadTexture("Block"), 0, 0, "Many", 0, VLSFontManager::kHorizontal,
                                   false);
    // Advances are halved for the HD files. A letter beyond the table falls back to the last one kept, the 200th.
    EXPECT_EQ(font.getWidthOfString("\x01"), 4);
    EXPECT_EQ(font.getWidthOfString("\xc9"), 6);
}

} // namespace
