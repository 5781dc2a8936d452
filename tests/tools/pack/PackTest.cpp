#include "engine/graphics/EngineImage.h"
#include "tests/support/Paths.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <json/json.h>
#include <minizip/unzip.h>

#include <array>
#include <cmath>
#include <set>
#include <sstream>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Files = std::map<std::string, std::string>;

/// Runs the real program on a scratch tree, with a cache of its own.
class PackTest : public testing::Test {
protected:
    bool Pack(const Files& sources) {
        for (const auto& [name, contents] : sources) test::WriteFile(folder.Path() / "assets" / name, contents);
        const std::string command = "cd '" + folder.Path().string() + "' && XDG_CACHE_HOME=\"$PWD/cache\" '" +
                                    (test::BuildDirectory() / "sunnycove-pack").string() +
                                    "' --downloads downloads --output package.zip 2> errors";
        return std::system(command.c_str()) == 0;
    }

    std::string Errors() const { return test::ReadFile(folder.Path() / "errors"); }

    std::string Unzip(const std::string& archive, const std::string& name) const {
        unzFile zip = unzOpen((folder.Path() / archive).c_str());
        std::string contents;
        unz_file_info info{};
        if (unzLocateFile(zip, name.c_str(), 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
            unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
            contents.resize(info.uncompressed_size);
            unzReadCurrentFile(zip, contents.data(), contents.size());
        }
        unzClose(zip);
        return contents;
    }

    std::string Packed(const std::string& name) const { return Unzip("package.zip", "assets/" + name); }

    Json::Value PackedJson(const std::string& name) const {
        Json::Value value;
        std::istringstream(Packed(name)) >> value;
        return value;
    }

    /// 0xAARRGGBB in the middle of a frame, sampled with clamping as the GPU does.
    std::uint32_t CenterPixel(const std::string& sheet, int index) const {
        const Json::Value frame = PackedJson(sheet + "-hd.json")["frames"][index]["frame"];
        test::WriteFile(folder.Path() / "sheet.png", Packed(sheet + "-hd.png"));
        cairo_surface_t* image = cairo_image_surface_create_from_png((folder.Path() / "sheet.png").c_str());
        const int width = cairo_image_surface_get_width(image);
        const int x = std::min(frame["x"].asInt() + frame["w"].asInt() / 2, width - 1);
        const int y = std::min(frame["y"].asInt() + frame["h"].asInt() / 2, cairo_image_surface_get_height(image) - 1);
        const std::uint32_t pixel =
            reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image))[y * width + x];
        cairo_surface_destroy(image);
        return pixel;
    }

    test::TemporaryDirectory folder;
};

std::string LayoutOf(const std::string& entries) {
    return R"({"fontConfig": "Fonts.json", "sheets": 2, "objects": [)" + entries + "]}";
}

TEST_F(PackTest, ALayoutBecomesDeviceFilesSheetsAndFonts) {
    ASSERT_TRUE(Pack({{"layouts/Shop.json", LayoutOf(R"(
        {"name": "Red", "box": [100, 50, 20, 10], "look": "fill #ff0000", "vAlign": 1},
        {"name": "Blue", "x": 284, "y": 160, "w": 30, "h": 30, "look": "fill #0000ff"},
        {"name": "Area", "type": "Rect", "full": true},
        {"name": "Buy", "type": "Button", "box": [0, 0, 60, 30], "look": "button", "text": "Buy"},
        {"name": "Price", "type": "Label", "box": [0, 0, 60, 30], "look": "none", "font": "Gold", "align": "left"})")}}))
        << Errors();

    const auto place = [&](const std::string& device, int index) {
        const Json::Value entry = PackedJson("Shop_layout_" + device + ".json")["objects"][index];
        return std::vector{entry["x"].asInt(), entry["y"].asInt(), entry["w"].asInt(), entry["h"].asInt()};
    };
    EXPECT_THAT(place("iPhone5", 0), ElementsAre(100, 50, 40, 20));
    EXPECT_THAT(place("iPad", 0), ElementsAre(72, 114, 40, 20));
    EXPECT_THAT(place("iPad", 1), ElementsAre(256, 192, 30, 30));

    const Json::Value sheet = PackedJson("Shop_00-hd.json");
    std::vector<std::string> frames;
    for (const Json::Value& frame : sheet["frames"]) frames.push_back(frame["filename"].asString());
    EXPECT_THAT(frames, ElementsAre("Shop_00/Red.png", "Shop_00/Blue.png", "Shop_00/Area.png", "Shop_00/Buy/0.png",
                                    "Shop_00/Buy/1.png", "Shop_00/Buy/2.png"));
    EXPECT_EQ(CenterPixel("Shop_00", 0), 0xffff0000);
    EXPECT_EQ(CenterPixel("Shop_00", 1), 0xff0000ff);
    EXPECT_EQ(CenterPixel("Shop_00", 2), 0u);
    EXPECT_THAT(Packed("Shop_01-hd.png"), HasSubstr("PNG"));

    const Json::Value font = PackedJson("Fonts.json")["fonts"][0];
    EXPECT_EQ(font["fontName"], "Gold_28");
    EXPECT_EQ(font["fontAlign"], -1);
    EXPECT_THAT(Packed("Gold_28-hd.fnt"), HasSubstr("char id=48 "));
}

// Beside what the core reads, a layout tells a reader of the screen where the letters drawn into each picture lie
// (those of a text look, and those that a link writes with its underline), the inner edge of a panel's rim, and which
// pictures are ribbons or wells. The letters' box is what the pixels show, not the entry's generous box.
TEST_F(PackTest, ALayoutMarksWhereItsPicturesLettersAndItsFrameLie) {
    ASSERT_TRUE(Pack({{"layouts/Note.json", LayoutOf(R"(
        {"name": "BG", "box": [284, 160, 300, 200], "look": "panel"},
        {"name": "Title", "box": [284, 250, 200, 40], "look": "ribbon", "text": "Hello"},
        {"name": "Well", "box": [284, 150, 200, 80], "look": "inset"},
        {"name": "Line", "box": [284, 120, 200, 30], "look": "text", "text": "Sea", "textSize": 10},
        {"name": "Forgot", "type": "Button", "box": [284, 80, 120, 20], "look": "link", "text": "Forgot?"},
        {"name": "Sand", "box": [284, 40, 100, 20], "look": "fill sand"})")}}))
        << Errors();
    const Json::Value objects = PackedJson("Note_layout_iPhone5.json")["objects"];
    const auto box = [&](int index, const char* key) {
        std::vector<double> numbers;
        for (const Json::Value& number : objects[index][key]) numbers.push_back(number.asDouble());
        return numbers;
    };

    const std::vector<double> rim = box(0, "frame");
    ASSERT_EQ(rim.size(), 4U);
    EXPECT_NEAR(rim[0], 0, 1);
    EXPECT_LT(rim[2], 300);
    EXPECT_GT(rim[2], 280);
    EXPECT_TRUE(objects[1]["ribbon"].asBool());
    EXPECT_TRUE(objects[2]["inset"].asBool());
    EXPECT_EQ(objects[3]["text"], "Sea");
    EXPECT_FALSE(objects[5].isMember("ink") || objects[5].isMember("frame"));

    // The text look's letters, from its frame's pixels: the box in points from the entry's centre, y up.
    const Json::Value frame = PackedJson("Note_00-hd.json")["frames"][3]["frame"];
    test::WriteFile(folder.Path() / "sheet.png", Packed("Note_00-hd.png"));
    cairo_surface_t* image = cairo_image_surface_create_from_png((folder.Path() / "sheet.png").c_str());
    const auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image));
    const int stride = cairo_image_surface_get_stride(image) / 4;
    std::array<int, 4> bounds{frame["w"].asInt(), frame["h"].asInt(), 0, 0};
    for (int y = 0; y < frame["h"].asInt(); ++y) {
        for (int x = 0; x < frame["w"].asInt(); ++x) {
            if (pixels[(frame["y"].asInt() + y) * stride + frame["x"].asInt() + x] >> 24 == 0) continue;
            bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x + 1),
                      std::max(bounds[3], y + 1)};
        }
    }
    cairo_surface_destroy(image);
    const std::vector<double> ink = box(3, "ink");
    ASSERT_EQ(ink.size(), 4U);
    const double halfWidth = frame["w"].asDouble() / 4;
    const double halfHeight = frame["h"].asDouble() / 4;
    EXPECT_NEAR(ink[0] - ink[2] / 2, bounds[0] / 2.0 - halfWidth, 1);
    EXPECT_NEAR(ink[0] + ink[2] / 2, bounds[2] / 2.0 - halfWidth, 1);
    EXPECT_NEAR(ink[1] + ink[3] / 2, halfHeight - bounds[1] / 2.0, 1);
    EXPECT_NEAR(ink[1] - ink[3] / 2, halfHeight - bounds[3] / 2.0, 1);
    EXPECT_LT(ink[2], 40) << "three letters, not the box of 200";

    const std::vector<double> link = box(4, "ink");
    ASSERT_EQ(link.size(), 4U);
    EXPECT_LT(link[2], 120);
    EXPECT_GT(link[2], 20);
    EXPECT_LT(link[1] - link[3] / 2, -2) << "down to the underline";
}

// A picture that the code moves under the clip of its box (a strip that scrolls by in a window) is drawn larger than
// the box with "size": the core's files keep the box, the sheet holds the larger picture, about the same centre, and
// its letters are placed from that centre. A picture smaller than its box is a mistake.
TEST_F(PackTest, APictureMayBeLargerThanItsBox) {
    ASSERT_TRUE(Pack({{"layouts/Strip.json", LayoutOf(R"(
        {"name": "Strip", "type": "Rect", "box": [284, 160, 100, 40], "size": [140, 40], "look": "card", "text": "Go"},
        {"name": "Plain", "box": [284, 100, 100, 40], "look": "card", "text": "Go"})")}}))
        << Errors();
    const Json::Value objects = PackedJson("Strip_layout_iPhone5.json")["objects"];
    for (const Json::Value& object : objects) {
        EXPECT_EQ(object["w"], 200) << object["name"];
        EXPECT_EQ(object["h"], 80) << object["name"];
        ASSERT_EQ(object["ink"].size(), 4U) << object["name"];
        for (int index : {0, 1, 2}) {
            EXPECT_NEAR(object["ink"][index].asDouble(), objects[1]["ink"][index].asDouble(), 0.5)
                << "the same letters about the same centre";
        }
    }
    const Json::Value frames = PackedJson("Strip_00-hd.json")["frames"];
    EXPECT_EQ(frames[0]["frame"]["w"], 280);
    EXPECT_EQ(frames[0]["frame"]["h"], 80);
    EXPECT_EQ(frames[1]["frame"]["w"], 200);

    std::filesystem::remove_all(folder.Path() / "assets");
    EXPECT_FALSE(Pack({{"layouts/A.json", LayoutOf(R"({"name": "Ok", "box": [1, 2, 30, 30], "size": [20, 30]})")}}));
    EXPECT_THAT(Errors(), AllOf(HasSubstr("layouts/A.json"), HasSubstr("below its box")));
}

// The core sticks entries to the edges of the landscape screen only: an upright layout's files are placed by the packer
// for each upright screen (phone 320 x 568, wide phone 326 x 706, tablet 384 x 512) and carry no alignment.
TEST_F(PackTest, AnUprightLayoutIsPlacedForEachUprightScreen) {
    const std::string entries = R"(
        {"name": "Left", "type": "Rect", "box": [20, 548, 20, 20], "hAlign": -1, "vAlign": 1},
        {"name": "Right", "type": "Rect", "box": [300, 548, 20, 20], "hAlign": 1, "vAlign": 1},
        {"name": "Middle", "type": "Rect", "box": [200, 284, 20, 20]},
        {"name": "Low", "type": "Rect", "box": [160, 30, 20, 20], "vAlign": -1})";
    ASSERT_TRUE(Pack({{"layouts/Bar.json", R"({"portrait": true, "spread": true, "objects": [)" + entries + "]}"},
                      {"layouts/Panel.json", R"({"portrait": true, "objects": [)" + entries + "]}"},
                      {"layouts/Wide.json", LayoutOf(R"({"name": "A", "type": "Rect", "box": [9, 9, 9, 9]})")}}))
        << Errors();

    const struct {
        const char* layout;
        const char* device;
        std::vector<std::vector<double>> centres;
    } kPlaces[] = {
        {"Bar", "iPhone5", {{20, 548}, {300, 548}, {200, 284}, {160, 30}}},
        {"Bar", "iPhoneX", {{20, 686}, {306, 686}, {203.75, 353}, {163, 30}}},
        {"Bar", "iPad", {{20, 492}, {364, 492}, {240, 256}, {192, 30}}},
        {"Panel", "iPad", {{20, 492}, {364, 492}, {232, 256}, {192, 30}}},
    };
    for (const auto& [layout, device, centres] : kPlaces) {
        const std::string file = std::string(layout) + "_layout_" + device + ".json";
        std::vector<std::vector<double>> placed;
        const Json::Value packed = PackedJson(file);
        for (const Json::Value& entry : packed["objects"]) {
            placed.push_back({entry["x"].asDouble(), entry["y"].asDouble()});
            EXPECT_FALSE(entry.isMember("hAlign") || entry.isMember("vAlign")) << file;
            EXPECT_EQ(entry["w"], 40) << file;
        }
        EXPECT_EQ(placed, centres) << file;
    }
    // A wide phone shows a landscape layout's phone file, centred by the core.
    EXPECT_EQ(Packed("Wide_layout_iPhoneX.json"), "");
}

TEST_F(PackTest, CachedWorkIsRedoneWhenItsArtChanges) {
    const auto square = [](const std::string& colour) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect width="1" height="1" fill=")" +
               colour + "\"/></svg>";
    };
    ASSERT_TRUE(Pack({{"art/Square.svg", square("#f00")},
                      {"sheets/Art.json", R"({"objects": [{"name": "A", "size": [8, 4], "svg": "Square"}]})"}}));
    const std::string first = test::ReadFile(folder.Path() / "package.zip");
    ASSERT_TRUE(Pack({}));
    EXPECT_TRUE(test::ReadFile(folder.Path() / "package.zip") == first);

    ASSERT_TRUE(Pack({{"art/Square.svg", square("#0f0")}}));
    EXPECT_EQ(CenterPixel("Art", 0), 0xff00ff00);
}

TEST_F(PackTest, GathersDataPagesSoundsAndDownloads) {
    ASSERT_TRUE(Pack({{"data/sheets/levels.json", R"([{"xp": 5000000000}])"},
                      {"data/secret.json", "{}"},
                      {"web/js/game.js", "spin()"},
                      {"art/machines/MachineSReef.svg", "<svg/>"},
                      {"art/icons/coin.svg", "<svg>coin</svg>"},
                      {"sounds/All.json", R"({"Win.mp3": "fanfare"})"},
                      {"downloads/events/e7.zip/files/note.txt", "hello"}}))
        << Errors();
    EXPECT_EQ(PackedJson("game_data_bundle.json")["content"]["levels"][0]["xp"].asInt64(), 5000000000);
    EXPECT_EQ(Packed("secret.json") + Packed("data/secret.json"), "");
    EXPECT_THAT(Packed("Win.mp3"), testing::StartsWith("RIFF"));
    EXPECT_EQ(Unzip("downloads/events/e7.zip", "note.txt"), "hello");
    test::WriteFile(folder.Path() / "pages.zip", Packed("TWHTML.zip"));
    EXPECT_EQ(Unzip("pages.zip", "js/game.js"), "spin()");
    // The pages show the machines' pictures, and only theirs.
    EXPECT_EQ(Unzip("pages.zip", "machines/MachineSReef.svg"), "<svg/>");
    EXPECT_EQ(Unzip("pages.zip", "machines/coin.svg") + Unzip("pages.zip", "icons/coin.svg"), "");
}

TEST_F(PackTest, ATextureMayBeAJpegPicture) {
    ASSERT_TRUE(Pack({{"textures/Bg.json", R"({"size": [20, 10], "look": "fill #ff0000", "format": "jpg"})"}}))
        << Errors();
    const std::string jpeg = Packed("Bg-hd.jpg");
    EXPECT_EQ(Packed("Bg.jpg"), jpeg);
    EXPECT_EQ(Packed("Bg-hd.png"), "");
    const std::optional<EngineImage> image = EngineImage::Decode(jpeg);
    ASSERT_TRUE(image && jpeg.starts_with("\xFF\xD8\xFF")) << "not a JPEG";
    EXPECT_EQ(image->width, 40);
    EXPECT_EQ(image->height, 20);
    const EngineRgba middle = image->PixelAt(20, 10);
    // JPEG's own rounding leaves a pure colour a step or two off.
    EXPECT_GE(middle.r, 250);
    EXPECT_LE(middle.g + middle.b, 10);
    EXPECT_EQ(middle.a, 255);
}

TEST_F(PackTest, AMistakeFailsTheBuildAndNamesItsPlace) {
    const struct {
        std::string file, contents, message;
    } kMistakes[] = {
        {"layouts/A.json", LayoutOf(R"({"name": "Ok", "full": true, "look": "buton"})"),
         R"("Ok": unknown look "buton")"},
        {"layouts/A.json", LayoutOf(R"({"name": "Ok", "full": true, "look": "fill mauve"})"),
         R"("Ok": unknown colour)"},
        {"layouts/A.json", LayoutOf(R"({"name": "Ok", "full": true, "txet": "Hi"})"), R"("Ok": unknown key "txet")"},
        {"layouts/A.json", LayoutOf(R"({"name": "Ok", "box": [1, 2, 3]})"), "needs 4 numbers"},
        {"layouts/A.json", LayoutOf(R"({"name": "Ok", "full": true, "icon": "kraken"})"), "no art/kraken.svg"},
        {"layouts/A.json",
         LayoutOf(R"({"name": "Ok", "full": true, "text": "A"}, {"name": "Ok", "full": true, "text": "B"})"),
         "two different pictures"},
        {"layouts/A.json", "{", "malformed JSON"},
        {"files/AFontConfig.json", R"({"labels": {}, "fonts": [{"fontName": "Comic_12"}]})", "Comic_12"},
        {"sounds/A.json", R"({"A.mp3": {"notes": "H2"}})", "unknown note"},
        {"textures/A.json", R"({"size": [4, 4], "format": "gif"})", R"(unknown format "gif")"},
    };
    for (const auto& [file, contents, message] : kMistakes) {
        std::filesystem::remove_all(folder.Path() / "assets");
        EXPECT_FALSE(Pack({{file, contents}})) << contents;
        EXPECT_THAT(Errors(), AllOf(HasSubstr(file), HasSubstr(message)));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "package.zip"));
    }
}

// Layouts may share a font configuration, and the code looks a label's font up by the label's name alone: two layouts
// that give one label of one configuration different fonts fail the pack, naming both, and agreeing ones share a
// record.
TEST_F(PackTest, LayoutsThatShareAFontConfigurationMustAgreeOnEachLabelsFont) {
    const std::string first = R"({"name": "Level", "box": [0, 0, 40, 20], "font": "Gold", "textSize": 12})";
    const struct {
        std::string second;
        bool packs;
    } kSeconds[] = {
        {first, true},
        {R"({"name": "Level", "box": [9, 9, 80, 30], "font": "Gold", "textSize": 12, "sample": "99"})", true},
        {R"({"name": "LevelStats", "box": [0, 0, 40, 20], "font": "Gold", "textSize": 7})", true},
        {R"({"name": "Level", "box": [0, 0, 40, 20], "font": "Gold", "textSize": 7})", false},
        {R"({"name": "Level", "box": [0, 0, 40, 20], "font": "Heading", "textSize": 12})", false},
        {R"({"name": "Level", "box": [0, 0, 40, 20], "font": "Gold", "textSize": 12, "align": "left"})", false},
        {R"({"name": "Level", "box": [0, 0, 40, 20], "font": "Gold", "textSize": 12, "textColor": "red"})", false},
    };
    for (const auto& [second, packs] : kSeconds) {
        std::filesystem::remove_all(folder.Path() / "assets");
        // The second layout also writes a configuration of its own, which changes nothing.
        const bool packed = Pack({{"layouts/lobby/Tile.json", LayoutOf(first)},
                                  {"layouts/stats/Favourite.json",
                                   R"({"fontConfig": ["Own.json", "Fonts.json"], "objects": [)" + second + "]}"}});
        ASSERT_EQ(packed, packs) << second << Errors();
        if (!packs) {
            EXPECT_THAT(Errors(), AllOf(HasSubstr("\"Level\" of Fonts.json"), HasSubstr("layouts/lobby/Tile.json"),
                                        HasSubstr("layouts/stats/Favourite.json")));
            continue;
        }
        const Json::Value shared = PackedJson("Fonts.json");
        EXPECT_EQ(shared["fonts"][0]["fontName"], "Gold_24") << second;
        EXPECT_EQ(shared["fonts"].size(), shared["labels"].size()) << second;
    }
}

/// The names of the files in a zip archive.
std::vector<std::string> NamesIn(unzFile zip) {
    std::vector<std::string> names;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info info{};
        char name[512] = {};
        unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        names.emplace_back(name);
    }
    return names;
}

Json::Value CurrentJson(unzFile zip) {
    unz_file_info info{};
    unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    std::string text(info.uncompressed_size, '\0');
    unzOpenCurrentFile(zip);
    unzReadCurrentFile(zip, text.data(), static_cast<unsigned>(text.size()));
    unzCloseCurrentFile(zip);
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

// A tablet's screen is 512 points wide, narrower than the phones that the layouts are drawn for: a panel or a close
// button that hangs over its edge is cut off there, and a close button may no longer be reached.
TEST(ShippedLayouts, PanelsAndCloseButtonsStayOnTheTabletScreen) {
    constexpr double kTabletWidth = 512;
    // Backdrops are as wide as the widest phone, and meant to be cut.
    constexpr double kPhoneWidth = 568;
    unzFile zip = unzOpen((test::BuildDirectory() / "package.zip").c_str());
    ASSERT_NE(zip, nullptr);
    int checked = 0;
    for (const std::string& name : NamesIn(zip)) {
        if (!name.ends_with("_layout_iPad.json")) continue;
        ASSERT_EQ(unzLocateFile(zip, name.c_str(), 1), UNZ_OK);
        const Json::Value layout = CurrentJson(zip);
        for (const Json::Value& entry : layout["objects"]) {
            const std::string entryName = entry["name"].asString();
            if (entryName != "BG" && !entryName.starts_with("CloseBtn")) continue;
            // Sizes are in pixels, two to a point.
            const double halfWidth = entry["w"].asDouble() / 4;
            if (2 * halfWidth >= kPhoneWidth) continue;
            EXPECT_GE(entry["x"].asDouble() - halfWidth, 0) << name << " " << entryName;
            EXPECT_LE(entry["x"].asDouble() + halfWidth, kTabletWidth) << name << " " << entryName;
            ++checked;
        }
    }
    unzClose(zip);
    EXPECT_GT(checked, 20);
}

// Both HUDs close up on a tablet to keep both ends of their bar on its screen; they must not close up so far that one
// item covers the next, and the bar stays on the top edge.
TEST(ShippedLayouts, TheTabletHudsKeepTheirItemsApartAlongTheTop) {
    constexpr double kTabletWidth = 512;
    constexpr double kTabletHeight = 384;
    const struct {
        const char* file;
        const char* bar;
        std::vector<std::string> row;
    } kHuds[] = {
        {"assets/Hud_layout_iPad.json",
         "HudBar",
         {"ProfileFrame", "LevelStar", "XPMeterBG", "Leaderboard", "CoinFrame", "PurchaseCartButtonWidget",
          "FacebookLogin", "VipTierButton", "AppInbox", "SettingsButton"}},
        {"assets/HudWidget_layout_iPad.json",
         "hud_bg",
         {"hud_back_button", "hud_profile", "hud_level_star", "hud_xp_dim_shade", "hud_leaderboard",
          "hud_primary_currency_frame", "hud_split_cart_button_widget", "hud_piggy", "vip_tier_button", "hud_app_inbox",
          "hud_settings_button"}},
    };
    unzFile zip = unzOpen((test::BuildDirectory() / "package.zip").c_str());
    ASSERT_NE(zip, nullptr);
    for (const auto& [file, bar, row] : kHuds) {
        ASSERT_EQ(unzLocateFile(zip, file, 1), UNZ_OK) << file;
        const Json::Value layout = CurrentJson(zip);
        std::map<std::string, Json::Value> entries;
        for (const Json::Value& entry : layout["objects"]) entries[entry["name"].asString()] = entry;
        // Sizes are in pixels, two to a point.
        const auto left = [&](const std::string& name) {
            return entries[name]["x"].asDouble() - entries[name]["w"].asDouble() / 4;
        };
        const auto right = [&](const std::string& name) {
            return entries[name]["x"].asDouble() + entries[name]["w"].asDouble() / 4;
        };
        ASSERT_TRUE(entries.contains(bar)) << file;
        EXPECT_EQ(entries[bar]["y"].asDouble() + entries[bar]["h"].asDouble() / 4, kTabletHeight) << file;
        double end = 0;
        for (const std::string& name : row) {
            ASSERT_TRUE(entries.contains(name)) << file << " " << name;
            EXPECT_GE(left(name), end) << file << " " << name;
            end = right(name);
        }
        EXPECT_LE(end, kTabletWidth) << file;
    }
    unzClose(zip);
}

/// The layout entries of one file of the package, by name.
std::map<std::string, Json::Value> EntriesOf(unzFile zip, const std::string& file) {
    std::map<std::string, Json::Value> entries;
    if (unzLocateFile(zip, file.c_str(), 1) != UNZ_OK) return entries;
    const Json::Value layout = CurrentJson(zip);
    for (const Json::Value& entry : layout["objects"]) entries[entry["name"].asString()] = entry;
    return entries;
}

// The main lobby's bottom bar holds its buttons side by side on every screen: none covers the next, none leaves the
// screen, and none reaches up into the lounge's card above the bar.
TEST(ShippedLayouts, TheMainLobbyBarKeepsItsButtonsApartAndBelowTheLoungeCard) {
    const struct {
        const char* device;
        double width;
    } kScreens[] = {{"iPhone5", 568}, {"iPad", 512}};
    const std::vector<std::string> kRow = {"HourlyBonusWidget", "GiftCenter", "BuyCoinsBtn", "RewardBtn",
                                           "LoyaltyMallHUDWidget"};
    unzFile zip = unzOpen((test::BuildDirectory() / "package.zip").c_str());
    ASSERT_NE(zip, nullptr);
    for (const auto& [device, width] : kScreens) {
        std::map<std::string, Json::Value> bar =
            EntriesOf(zip, std::string("assets/MainLobbyHud_layout_") + device + ".json");
        std::map<std::string, Json::Value> lobby =
            EntriesOf(zip, std::string("assets/MainLobby_layout_") + device + ".json");
        ASSERT_TRUE(lobby.contains("GPButtonHolder")) << device;
        // Sizes are in pixels, two to a point.
        const double cardBottom = lobby["GPButtonHolder"]["y"].asDouble() - lobby["GPButtonHolder"]["h"].asDouble() / 4;
        double end = 0;
        for (const std::string& name : kRow) {
            ASSERT_TRUE(bar.contains(name)) << device << " " << name;
            const double x = bar[name]["x"].asDouble(), halfWidth = bar[name]["w"].asDouble() / 4;
            EXPECT_GE(x - halfWidth, end) << device << " " << name;
            EXPECT_LE(bar[name]["y"].asDouble() + bar[name]["h"].asDouble() / 4, cardBottom) << device << " " << name;
            end = x + halfWidth;
        }
        EXPECT_LE(end, width) << device;
    }
    unzClose(zip);
}

// The HUD over a machine held upright spans the top of every upright screen with its items side by side, and the side
// menu hangs on the right edge below it.
TEST(ShippedLayouts, TheUprightHudAndSideMenuFitEveryUprightScreen) {
    const struct {
        const char* device;
        double width, height;
    } kScreens[] = {{"iPhone5", 320, 568}, {"iPhoneX", 326, 706}, {"iPad", 384, 512}};
    const std::vector<std::string> row = {"hud_back_button_portrait",
                                          "hud_profile_portrait",
                                          "hud_level_star_portrait",
                                          "hud_primary_currency_frame_portrait",
                                          "hud_split_cart_button_widget_portrait",
                                          "hud_piggy_portrait",
                                          "hud_app_inbox_portrait",
                                          "hud_settings_button_portrait"};
    unzFile zip = unzOpen((test::BuildDirectory() / "package.zip").c_str());
    ASSERT_NE(zip, nullptr);
    // Sizes are in pixels, two to a point.
    const auto edges = [](const Json::Value& entry) {
        const double halfWidth = entry["w"].asDouble() / 4, halfHeight = entry["h"].asDouble() / 4;
        return std::array{entry["x"].asDouble() - halfWidth, entry["x"].asDouble() + halfWidth,
                          entry["y"].asDouble() - halfHeight, entry["y"].asDouble() + halfHeight};
    };
    for (const auto& [device, width, height] : kScreens) {
        SCOPED_TRACE(device);
        std::map<std::string, Json::Value> hud =
            EntriesOf(zip, std::string("assets/PortraitHUD_layout_") + device + ".json");
        ASSERT_TRUE(hud.contains("hud_bg_portrait"));
        const auto [barLeft, barRight, barBottom, barTop] = edges(hud["hud_bg_portrait"]);
        EXPECT_EQ(barLeft, 0);
        EXPECT_EQ(barTop, height);
        double end = 0;
        for (const std::string& name : row) {
            ASSERT_TRUE(hud.contains(name)) << name;
            const auto [left, right, bottom, top] = edges(hud[name]);
            EXPECT_GE(left, end) << name;
            EXPECT_GE(bottom, barBottom) << name;
            end = right;
        }
        EXPECT_LE(end, width);

        std::map<std::string, Json::Value> holder =
            EntriesOf(zip, std::string("assets/SMMenuWidgetHolder_portrait_layout_") + device + ".json");
        ASSERT_TRUE(holder.contains("SMMenuWidget"));
        const auto [menuLeft, menuRight, menuBottom, menuTop] = edges(holder["SMMenuWidget"]);
        EXPECT_EQ(menuRight, width);
        EXPECT_LE(menuTop, barBottom);
        EXPECT_GE(menuBottom, 0);
    }
    unzClose(zip);
}

// A machine's picture sits inside the frame of its lobby tile; drawn over the frame's border it cuts the tile open.
TEST(ShippedLayouts, MachinePicturesStayInsideTheirTileFrames) {
    // The frame's border is 3 points wide.
    constexpr double kBorder = 3;
    unzFile zip = unzOpen((test::BuildDirectory() / "package.zip").c_str());
    ASSERT_NE(zip, nullptr);
    int checked = 0;
    for (const std::string& name : NamesIn(zip)) {
        if (!name.ends_with("_layout_widget.json")) continue;
        ASSERT_EQ(unzLocateFile(zip, name.c_str(), 1), UNZ_OK);
        const Json::Value layout = CurrentJson(zip);
        std::map<std::string, Json::Value> entries;
        for (const Json::Value& entry : layout["objects"]) entries[entry["name"].asString()] = entry;
        if (!entries.contains("IconHolder") || !entries.contains("ImageHolder")) continue;
        const Json::Value &frame = entries["IconHolder"], &picture = entries["ImageHolder"];
        // Sizes are in pixels, two to a point.
        for (const char* axis : {"x", "y"}) {
            const char* size = std::string(axis) == "x" ? "w" : "h";
            const double room = (frame[size].asDouble() - picture[size].asDouble()) / 4;
            const double offset = std::abs(frame[axis].asDouble() - picture[axis].asDouble());
            EXPECT_GE(room - offset, kBorder) << name << " " << axis;
        }
        ++checked;
    }
    unzClose(zip);
    EXPECT_GT(checked, 5);
}

// A locked machine's tile says "UNLOCKS AT" on a pill and the level in a label of its own beside the words: a level of
// two digits stands clear of the words' letters and of the pill's rounded end, on the slots room's tiles and on a
// statistics tab's smaller favourite.
TEST(ShippedLayouts, ALockedTilesLevelStandsClearOfItsCaptionInsideItsPill) {
    // A digit of the gold font is a little over half as wide as the font is high; the pill's end is a half circle,
    // and the room left is measured in parts of the pill's height, so that a smaller tile keeps the same proportions.
    constexpr double kDigitWidth = 0.55;
    constexpr double kGapPerHeight = 1.0 / 8;
    constexpr double kRoundEndPerHeight = 1.0 / 4;
    const struct {
        std::string file, level, fontConfig;
    } kTiles[] = {
        {"assets/IconSmall_layout_widget.json", "UnlockTextSmall", "assets/SlotLobbyFontConfig.json"},
        {"assets/IconSmall_layout_widget.json", "UnlockTextSmall", "assets/MainLobbyIconWidgetFontConfig.json"},
        {"assets/IconSlotsSubLobbyWidget_layout_widget.json", "UnlockTextSmall", "assets/SlotLobbyFontConfig.json"},
        {"assets/IconBig_layout_widget.json", "UnlockText", "assets/SlotLobbyFontConfig.json"},
        {"assets/IconObjectPlayerStats_layout_widget.json", "UnlockTextStats",
         "assets/MainLobbyIconWidgetFontConfig.json"}};
    std::set<std::string> wanted;
    for (const auto& tile : kTiles) wanted.insert({tile.file, tile.fontConfig});
    unzFile zip = unzOpen((test::BuildDirectory() / "package.zip").c_str());
    ASSERT_NE(zip, nullptr);
    std::map<std::string, Json::Value> files;
    for (const std::string& name : NamesIn(zip)) {
        if (!wanted.contains(name)) continue;
        EXPECT_EQ(unzLocateFile(zip, name.c_str(), 1), UNZ_OK);
        files[name] = CurrentJson(zip);
    }
    unzClose(zip);
    for (const auto& [file, level, fontConfig] : kTiles) {
        std::map<std::string, double> fontPoints;
        for (const Json::Value& font : files[fontConfig]["fonts"]) {
            const std::string name = font["fontName"].asString();
            // Gold_24 is 24 pixels high, two to a point.
            fontPoints[font["id"].asString()] = std::stod(name.substr(name.rfind('_') + 1)) / 2;
        }
        std::map<std::string, Json::Value> entries;
        for (const Json::Value& entry : files[file]["objects"]) entries[entry["name"].asString()] = entry;
        const Json::Value& pill = entries["UnlockAt"];
        const Json::Value& label = entries[level];
        ASSERT_EQ(pill["ink"].size(), 4U) << file;
        ASSERT_TRUE(fontPoints.contains(level)) << level << " in " << fontConfig;
        const double halfWidth = fontPoints[level] * kDigitWidth;
        const double wordsEnd = pill["x"].asDouble() + pill["ink"][0].asDouble() + pill["ink"][2].asDouble() / 2;
        // Sizes are in pixels, two to a point.
        const double pillEnd = pill["x"].asDouble() + pill["w"].asDouble() / 4;
        const double pillHeight = pill["h"].asDouble() / 2;
        EXPECT_GE(label["x"].asDouble() - halfWidth - wordsEnd, pillHeight * kGapPerHeight)
            << file << " " << fontConfig;
        EXPECT_GE(pillEnd - label["x"].asDouble() - halfWidth, pillHeight * kRoundEndPerHeight)
            << file << " " << fontConfig;
    }
}

} // namespace
