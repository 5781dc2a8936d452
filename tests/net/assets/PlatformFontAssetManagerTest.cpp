/*
 * Loads font settings from scratch package files and checks how they style a label. A label's name
 * leads to a font id, and the id to a record holding font, size, alignment, rotation and colour.
 * The tests cover values out of range, names that lead nowhere and files that cannot be used.
 */
#include "net/assets/PlatformFontAssetManager.h"

#include "display/sprites/VLSBasicObject.h"
#include "engine/base/Log.h"
#include "tests/support/ScratchPackage.h"

#include <gmock/gmock.h>

namespace velisto {
namespace {

// Keeps the arguments of its setup as one string, so that a test can compare text, font and
// alignment at once.
struct RecordingLabel : VLSBasicObject {
    void InitWithString(const std::string& text, const std::string& font, int alignment) {
        setup = text + " " + font + " " + std::to_string(alignment);
    }
    std::string setup;
};

class FontConfigTest : public testing::Test {
protected:
    FontConfigTest() { fonts.LoadFontConfigFile("Fonts.json", "Sale"); }

    // Must stay declared before the manager, so that the files outlive it. The records hold
    // awkward cases on purpose: a 7 among the fonts, and the label Lost, whose id c has no record.
    test::ScratchPackage package{{
        {"Fonts.json", R"({"labels": {"Title": "a", "Price": "b", "Blank": "", "Lost": "c"}, "fonts": [7,
            {"id": "a", "fontName": "Big", "isLocal": true, "fontSize": 0.5, "fontAlign": -1, "rotation": 10},
            {"id": "b", "fontName": "Gold", "fontSize": 1, "fontAlign": 3, "fontColor": {"r": 1}}]})"},
        {"NoFonts.json", R"({"labels": {"Title": "a"}, "fonts": {}})"},
        {"Garbage.json", "[1,"},
    }};
    PlatformFontAssetManager fonts;
};

TEST_F(FontConfigTest, StylesALabelFromItsRecord) {
    RecordingLabel title;
    fonts.ConfigureLabelWithCustomization(&title, "Hi", "Title");
    // The alignment is held within 0 to 2: here -1 becomes 0, and the 3 of Price becomes 2.
    EXPECT_EQ(title.setup, "Hi Big 0");
    EXPECT_EQ(title.GetScale(), 0.5f);
    EXPECT_EQ(title.GetRotation(), 10);
    EXPECT_TRUE(title.IsVisible());

    RecordingLabel price;
    fonts.ConfigureLabelWithCustomization(&price, "9", "Price");
    // Price is not marked as local, so its font is looked for under the Sale folder given at
    // loading; Title's font name stays bare.
    EXPECT_EQ(price.setup, "9 Sale/Gold 2");
    // Colour parts left out of the record count as 0, alpha included, and the label ends up not
    // visible.
    EXPECT_EQ(price.GetColor(), (EngineColor4F{1, 0, 0, 0}));
    EXPECT_FALSE(price.IsVisible());

    fonts.LoadFontConfigFile("", "");
    EXPECT_EQ(fonts.GetFontNameForLabelName("Price"), "Gold");
}

TEST_F(FontConfigTest, FindsNothingForUnknownNamesOrAfterABadFile) {
    const std::string stars = "***********************************************************";
    const std::vector<std::string> banner = {stars, "* ERROR :  No matching font name found in font config!!!! *",
                                             stars};
    // Lost has an id but no record for it, and that failure logs nothing, unlike a label with no
    // usable id.
    const struct {
        const char* label;
        std::vector<std::string> log;
    } lookups[] = {{"Blank", banner}, {"Unknown", banner}, {"Lost", {}}};
    for (const auto& [label, log] : lookups) {
        std::vector<std::string> lines;
        const engine::LogSink usual = engine::SetLogSink([&](const std::string& line) { lines.push_back(line); });
        EXPECT_EQ(fonts.GetCustomFontVOFromConfig(label), nullptr) << label;
        // The sink holds a reference to this pass's lines, so the usual one must be back before
        // they go out of scope.
        engine::SetLogSink(usual);
        EXPECT_EQ(lines, log) << label;
    }
    for (const char* file : {"NoFonts.json", "Garbage.json", "Missing.json"}) {
        // The good file is loaded first each time, so finding nothing afterwards shows that the
        // bad file also cleared the earlier records.
        fonts.LoadFontConfigFile("Fonts.json");
        fonts.LoadFontConfigFile(file);
        EXPECT_EQ(fonts.GetCustomFontVOFromConfig("Title"), nullptr) << file;
    }
}

} // namespace
} // namespace velisto
