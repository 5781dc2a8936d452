/*
 * Lays out a small lobby screen from JSON and sprite sheets given to the stage as files, then
 * checks what was built, where it is drawn and whether taps reach it. Lobby starts the layout in
 * its constructor. Entries that the layouter does not turn into sprites or animations itself come
 * to CreateCustomObject, which builds the buttons and registers them for touches. Other tests vary
 * the frame size, the place of the files or their content.
 */
#include "display/screens/DisplayInspector.h"
#include "display/screens/VLSInteractionHandler.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/files/Files.h"
#include "tests/display/Probes.h"

#include <fstream>

namespace {

using namespace velisto;
using test::Stage;
using testing::ElementsAre;

struct Button : VLSBasicObject, VLSTouchable {
    void EnableTouch() override {}
    void DisableTouch() override {}
    // A press is counted only when the point is inside. The count is then above zero, so the
    // result is true and the touch is taken.
    bool HandleTouchAtX(int x, int y) override { return ContainsPoint(x, y) && ++presses; }
    bool HandleTouchMoveAtX(int, int) override { return false; }
    bool HandleTouchEndAtX(int, int) override { return false; }

    int presses = 0;
};

struct Lobby : VLSGameScreen {
    // The members are ready before this body runs, so CreateCustomObject can already fill them. A
    // virtual call made here stops at Lobby, so an override in a class derived from it would not
    // be used.
    explicit Lobby(const std::string& layout = "Lobby", int sheetCount = 2) { LayoutScreen(layout, sheetCount); }

    using VLSGameScreen::CreateCustomObject;
    VLSDrawable* CreateCustomObject(const std::string& frameName, const layoutData& entry, bool isAnimation) override {
        // Noted before the type is checked, so refused entries are listed too.
        offered.push_back(frameName + " " + entry.type);
        if (entry.type != "Button") return nullptr;
        auto* button = AddObjectFromLayout<Button>(frameName, entry, isAnimation);
        touches.AddToInteractiveList(button);
        return button;
    }

    bool HandleTouchAtX(int x, int y) override { return touches.HandleTouchAtX(x, y); }

    std::vector<std::string> offered;
    VLSInteractionHandler touches;
};

// The entries cover different cases: Coin gives x as a quoted number, Ghost has no frame in either
// sheet, and the last three are incomplete or malformed. Widths and heights count two to a point,
// so 64 makes a sprite of 32 points.
const std::string kLobbyLayout = R"({"screenName": "Lobby", "objects": [
    {"name": "Sign", "type": "bo", "x": 100, "y": 200, "w": 64, "h": 64, "vAlign": 1},
    {"name": "Coin", "type": "bo", "x": "300", "y": 50, "w": 200, "h": 32, "hAlign": 1},
    {"name": "Play", "type": "Button", "x": 400, "y": 100, "w": 64, "h": 64},
    {"name": "Ghost", "type": "bo", "x": 10, "y": 20, "w": 8, "h": 8},
    {"name": "Sign", "type": "Button", "x": 1},
    [], {"name": {}, "type": "bo", "x": 1, "y": 1, "w": 1, "h": 1}]})";

// Coin has the numbered frames 1 and 2, which makes it an animation. A new map is built on each
// call, so a test may change its own copy.
Stage::Files LobbyFiles() {
    return {
        {"Lobby_layout_iPhone5.json", kLobbyLayout},
        {"Lobby_00-hd.png", test::QuartersPng()},
        {"Lobby_00-hd.json", test::SheetJson("Lobby_00", {{"Lobby_00/Sign", 0, 0, 64, 64}})},
        {"Lobby_01-hd.png", test::SolidPng(64, 64, 0xFF00FF)},
        {"Lobby_01-hd.json", test::SheetJson("Lobby_01", {{"Lobby_01/Play", 0, 0, 64, 64},
                                                          {"Lobby_01/Coin/1", 0, 0, 32, 32},
                                                          {"Lobby_01/Coin/2", 32, 0, 32, 32}})},
    };
}

TEST(Layouter, DrawsEachSpriteAtItsCentreAndATapThereReachesIt) {
    test::Journal journal;
    Stage stage(LobbyFiles());
    const Lobby* lobby = stage.Show<Lobby>();
    stage.Shoot();
    // The sign's centre is 200 * 1.6875 + 1 pixels from the left and 400 * 1.6875 from the bottom; its side is 108.
    const EngineImage frame = stage.Context().ReadFrame();
    // Rows count from the top here, so the sign's centre is at 338.5, 405 and its top left corner
    // at 284.5, 351. The four samples hit the top left quarter, the background just left of it,
    // the top right quarter and the bottom left one.
    EXPECT_EQ(frame.PixelAt(286, 352), (EngineRgba{255, 0, 0, 255}));
    EXPECT_EQ(frame.PixelAt(283, 352), (EngineRgba{0, 0, 0, 255}));
    EXPECT_EQ(frame.PixelAt(341, 402), (EngineRgba{0, 255, 0, 255}));
    EXPECT_EQ(frame.PixelAt(335, 408), (EngineRgba{0, 0, 255, 255}));
    EXPECT_EQ(stage.ColorAt(400, 100), 0xFF00FFU);

    const auto* play = lobby->GetLayoutObjectByName<Button>("Play");
    const EnginePoint center = DisplayInspector::Find("Play").value().center;
    stage.Tap(center.x, center.y);
    // Play reaches from 384 to 416, so this tap misses it by one point.
    stage.Tap(417, 100);
    EXPECT_EQ(play->presses, 1);

    // The overlay is asked before the screen, and its probe takes the down, so the button below
    // gets no second press.
    stage.Screens().GetOverlay()->AddVLSUpdatable(MakeOwned<test::Probe>(journal, "O"), "O", true)->takes = "down";
    stage.Tap(400, 100);
    EXPECT_EQ(play->presses, 1);
    // Skipping the incomplete entries is not reported as an error.
    EXPECT_THAT(stage.reports, testing::IsEmpty());
}

TEST(Layouter, SortsEntriesIntoSpritesAnimationsAndCustomObjectsAndSkipsIncompleteOnes) {
    Stage stage(LobbyFiles());
    Lobby* lobby = stage.Show<Lobby>();
    EXPECT_THAT(lobby->offered, ElementsAre("Lobby_01/Play Button", "Lobby_01/Ghost bo"));
    // Sign, Coin and Play. Ghost was refused by CreateCustomObject and is not counted, but the
    // inspector still knows its place.
    EXPECT_EQ(lobby->GetLayoutObjectCount(), 3);
    EXPECT_TRUE(lobby->GetLayoutObjectByName("Coin")->IsAnimated());
    // The complete Sign entry is a plain sprite, so asking for it as a Button gives null.
    EXPECT_EQ(lobby->GetLayoutObjectByName<Button>("Sign"), nullptr);
    EXPECT_EQ(DisplayInspector::Find("Ghost").value().center, (EnginePoint{10, 20}));

    lobby->removeAndDestroyDisplayChild(lobby->GetLayoutObjectByName("Sign"));
    // A destroyed object must also leave the lookup by name, or the layouter would hand out a
    // dangling pointer.
    EXPECT_EQ(lobby->GetLayoutObjectByName("Sign"), nullptr);
}

TEST(Layouter, CentresAPhoneLayoutOnAnExtraWideScreenExceptWhatSticksToAnEdge) {
    Stage stage(LobbyFiles(), 1500, 652);
    const Lobby* lobby = stage.Show<Lobby>();
    EXPECT_EQ(lobby->GetLayoutObjectByName("Sign")->GetCenterX(), 100 + (706 - 568) / 2);
    // The frame has (1500 - 706 * 2) / 2 = 44 pixels, or 22 points, beside the screen. Coin's
    // right edge sticks to the frame at 706 + 22, and its centre is half of its 100 points further
    // in.
    EXPECT_EQ(lobby->GetLayoutObjectByName("Coin")->GetCenterX(), 706 + 22 - 50);
    // The extra-wide screen is 326 points high: what keeps its distance from the top moves up, the rest stays.
    EXPECT_EQ(lobby->GetLayoutObjectByName("Sign")->GetCenterY(), 200 + (326 - 320));
    EXPECT_EQ(lobby->GetLayoutObjectByName("Coin")->GetCenterY(), 50);
}

TEST(Layouter, SheetTexturesLiveAsLongAsTheirLastLayouter) {
    Stage stage(LobbyFiles());
    // Held here and not shown on the stage, so clearing the two references destroys the screens at
    // a known moment.
    auto first = MakeRef<Lobby>();
    auto second = MakeRef<Lobby>();
    first = nullptr;
    EXPECT_EQ(VLSTextureCache::GetUseCount("Lobby_01"), 1);
    second = nullptr;
    EXPECT_EQ(VLSTextureCache::GetTextureWithName("Lobby_01"), nullptr);
}

TEST(Layouter, ADownloadedLayoutUsesTheSheetsBesideItAndThePackageForTheRest) {
    Stage stage(LobbyFiles());
    const std::string folder = engine::files::GetWritableFolder();
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the layout is read.
    std::ofstream(folder + "Offer_layout_widget.json") << kLobbyLayout;
    std::ofstream(folder + "Lobby_00-hd.png") << test::SolidPng(64, 64, 0xFFFF00);
    std::ofstream(folder + "Lobby_00-hd.json") << LobbyFiles()["Lobby_00-hd.json"];
    // The full path picks the layout file, while the sheets are named after the screenName inside
    // it, Lobby. Only sheet 00 lies in this folder, so Sign turns yellow and Play keeps the
    // packaged magenta.
    stage.Show<Lobby>(folder + "Offer_layout_widget");
    stage.Shoot();
    EXPECT_EQ(stage.ColorAt(100, 200), 0xFFFF00U);
    EXPECT_EQ(stage.ColorAt(400, 100), 0xFF00FFU);
}

TEST(Layouter, BadFilesAreReportedAndTheLoopKeepsRunning) {
    Stage::Files files = LobbyFiles();
    files["Lobby_00-hd.png"] = "not a picture";
    // The cut falls inside the first entry, so the text is no longer valid JSON.
    files["Torn_layout_iPhone5.json"] = kLobbyLayout.substr(0, 99);
    Stage stage(files);
    EXPECT_EQ(stage.Show<Lobby>("Missing")->getNumberOfChildren(), 0);
    EXPECT_EQ(stage.Show<Lobby>("Torn")->getNumberOfChildren(), 0);
    EXPECT_FALSE(stage.Show<Lobby>()->GetLayoutObjectByName("Sign")->IsVisible());
    // The match is exact, so the torn layout ends in an empty screen without a report of its own.
    // A broken picture costs two reports and leaves Sign in place but invisible.
    EXPECT_THAT(stage.reports, ElementsAre("File Unavailable: File Missing_layout_iPhone5.json unavailable",
                                           "Texture_Loading_Error: Lobby_00-hd.jpg is corrupted",
                                           "Set_Texture_Error: called with null texture Lobby_00-hd.jpg"));
    stage.Shoot();
    // Play comes from the other sheet and is still drawn.
    EXPECT_EQ(stage.ColorAt(400, 100), 0xFF00FFU);
}

} // namespace
