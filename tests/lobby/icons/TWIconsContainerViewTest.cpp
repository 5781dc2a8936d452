#include "display/EngineUtils.h"
#include "display/text/BitmapFontLabel.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/icons/TWGenericIconModelBase.h"
#include "lobby/icons/TWGenericIconVIPOverlay.h"
#include "lobby/icons/TWGenericIconView.h"
#include "tests/lobby/icons/IconTest.h"
#include "ui/scrollers/TWTileScroller.h"

#include <optional>

namespace {

using namespace tarnwick;
using IconContainerTest = test::IconTest;
using test::RowOpening;

TEST_F(IconContainerTest, ShowsEveryMachineInTheStateThatItIsIn) {
    struct Row {
        const char* machine;
        TWMachineState state;
        const char* shown;
        const char* hidden;
    };
    const Row kRows[] = {
        {"S_CoralQueen", kMachineStateNotDownloaded, "LoadingIcon", "MachineLock"},
        {"S_LighthouseLuck", kMachineStateReady, "MinBet", "LoadingIcon"},
        {"S_MarlinMadness", kMachineStateLocked, "MachineLock", "MinBet"},
        {"S_BuriedDoubloons", kMachineStateUnderMaintenance, "UnderMaintenance", "MinBet"},
        {"S_MermaidsPurse", kMachineStateUnavailable, "UnlockInfo", "NotSupported"},
        {"S_SurfsideSpins", kMachineStateLocked, "UnlockText", "MachineLock"},
    };
    std::vector<std::string> entries;
    for (const Row& row : kRows) entries.push_back(std::string(row.machine) + ":0:1");
    ShowMachines(entries);

    for (const Row& row : kRows) {
        SCOPED_TRACE(row.machine);
        TWGenericIconView* icon = Icon(row.machine);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetIconModel()->getMachineState(), row.state);
        EXPECT_TRUE(Shows(*icon, row.shown));
        EXPECT_FALSE(Shows(*icon, row.hidden));
    }
}

// A tall tile's picture carries the machine's title: what each state adds beside it, the download badge and meter, the
// play button, the bet, the unlock level and the room's price, stands apart from the picture.
TEST_F(IconContainerTest, NothingOfATallTileLiesOverItsPicture) {
    const struct {
        const char* layout;
        const char* machine;
    } kRows[] = {
        {"KenoIconBig_layout_widget", "K_KenoCove:4:0"},
        {"BingoIconBig_layout_widget", "B_BoardwalkBingo:2:0"},
        {"IconBig_layout_widget", "S_TidalTreasures:0:0"},
    };
    const char* const kBeside[] = {"LoadingIcon", "PlayBtn",  "DownloadingAnimationBg",
                                   "LoadingText", "UnlockAt", "UnlockText",
                                   "UnlockInfo",  "BuyBtn",   "MinBet"};
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.layout);
        Ref<TWIconContainerData> description = Describe({row.machine});
        description->iconLayout = row.layout;
        ShowContainer(description);
        const std::string id = std::string(row.machine).substr(0, std::string(row.machine).find(':'));
        TWGenericIconView* icon = Icon(id);
        ASSERT_NE(icon, nullptr);
        ASSERT_EQ(StateOf(id), kMachineStateNotDownloaded);
        const auto* picture = dynamic_cast<velisto::VLSBasicObject*>(icon->GetIconObject("ImageHolder"));
        ASSERT_TRUE(picture && picture->IsVisible());
        const float pictureBottom = picture->GetCenterY() - picture->GetHeight() * picture->GetScaleFromCenter() / 2;
        for (const char* name : kBeside) {
            const auto* part = dynamic_cast<velisto::VLSBasicObject*>(icon->GetIconObject(name));
            // The tall tiles of the rooms without a bet have no bet's pill.
            if (!part && std::string(name) == "MinBet") continue;
            ASSERT_NE(part, nullptr) << name;
            EXPECT_LE(part->GetCenterY() + part->GetHeight() / 2, pictureBottom) << name;
        }
    }
}

// The test screen puts the container's origin at the screen's, so a layout's boxes are screen points here.
TEST_F(IconContainerTest, TheRowIsDrawnWithinItsLayoutsClipAndStartsAtItsTouchArea) {
    struct Row {
        const char* layout;
        EngineRect clip; // the layout's "ClipRect"
        int touchAreaX;
    };
    const Row kRows[] = {
        // A room's row: its clip is its touch area, away from the container's left edge, and must not cut into the
        // first tile.
        {"VIPIconsWidget_layout_widget", {{28, 0}, {512, 216}}, 28},
        // Beside a room's tab buttons: each tab's own.
        {"FeaturedScrollerWidget", {{0, 0}, {434, 216}}, 0},
        {"SlotsLobbyScrollerWidget", {{0, 0}, {434, 216}}, 0},
        {"FavoritesScrollerWidget", {{0, 0}, {434, 216}}, 0},
        {"SlotsVipScrollerWidget", {{0, 0}, {434, 216}}, 0},
        {"PokerLobbyScrollerWidget_layout_widget", {{0, 0}, {434, 216}}, 0},
        // A clip a little inside its touch area.
        {"IconContainer_layout_widget", {{4, 50}, {564, 212}}, 0},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.layout);
        Ref<TWIconContainerData> description = Describe({"S_TidalTreasures:0:0", "S_CoralQueen:0:1"});
        description->layoutName = row.layout;
        TWIconsContainerView& view = ShowContainer(description);
        const auto* scroller = view.GetWidget<velisto::TWTileScroller>(view.GetWidgetId() + "Scroller");
        ASSERT_NE(scroller, nullptr);
        EXPECT_EQ(scroller->GetClipRectOnScreen(), row.clip);

        TWGenericIconView* first = Icon("S_TidalTreasures");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetWorldCoordinateX(0), row.touchAreaX);
    }
}

/// The widest phones' screen, 706 points across, on which the layouts drawn for 568 stand centred, 69 points in.
class WidePhoneScreen {
public:
    WidePhoneScreen() : settings(*velisto::EngineUtils::GetInstance()), width(settings.screenWidth) {
        settings.screenWidth = 706;
        settings.setIsIPhoneX(true);
    }
    WidePhoneScreen(const WidePhoneScreen&) = delete;
    WidePhoneScreen& operator=(const WidePhoneScreen&) = delete;
    ~WidePhoneScreen() {
        settings.screenWidth = width;
        settings.setIsIPhoneX(false);
    }

private:
    velisto::EngineUtils& settings;
    int width;
};

// A tab's container is placed by its room's tabs, which stand centred already: on the wide screen it keeps its place
// beside the buttons rather than moving right once more.
TEST_F(IconContainerTest, ATabsContainerKeepsItsPlaceInItsRoomOnAWiderScreen) {
    const WidePhoneScreen wide;
    for (const char* layout :
         {"FeaturedScrollerWidget", "SlotsLobbyScrollerWidget", "FavoritesScrollerWidget", "SlotsVipScrollerWidget"}) {
        SCOPED_TRACE(layout);
        Ref<TWIconContainerData> description = Describe({"S_TidalTreasures:0:0", "S_CoralQueen:0:1"});
        description->layoutName = layout;
        TWIconsContainerView& view = ShowContainer(description);
        const auto* scroller = view.GetWidget<velisto::TWTileScroller>(view.GetWidgetId() + "Scroller");
        ASSERT_NE(scroller, nullptr);
        EXPECT_EQ(scroller->GetClipRectOnScreen(), (EngineRect{{0, 0}, {434, 216}}));
        EXPECT_EQ(Icon("S_TidalTreasures")->GetWorldCoordinateX(0), 0);
    }
}

// A room stands centred on the wide screen, its row 69 points further right; the row runs on by as much and reaches
// the screen's right edge as far as it does on the design's, 28 points, whatever it shows and however far it scrolls.
TEST_F(IconContainerTest, ARoomsRowRunsOnToTheRightOnAWiderScreenAndScrollsToItsLastTileThere) {
    const WidePhoneScreen wide;
    struct Row {
        RowOpening opening;
        float clipWidth; // the layout's 512, and the 69 points that the room moved
    };
    for (const Row& row : {Row{RowOpening::ToTheRight, 512 + 69}, Row{RowOpening::None, 512}}) {
        SCOPED_TRACE(row.opening == RowOpening::ToTheRight ? "a room's row" : "another row");
        Ref<TWIconContainerData> description =
            Describe({"S_TidalTreasures:0:0", "S_SurfsideSpins:0:0", "S_CoralQueen:0:1", "S_PearlDiver:0:1",
                      "S_BuriedDoubloons:0:1", "S_MermaidsPurse:0:1", "S_LighthouseLuck:0:0"});
        description->layoutName = "VIPIconsWidget_layout_widget";
        TWIconsContainerView& view = ShowContainer(description, row.opening);
        auto* scroller = view.GetWidget<velisto::TWTileScroller>(view.GetWidgetId() + "Scroller");
        ASSERT_NE(scroller, nullptr);
        EXPECT_EQ(scroller->GetClipRectOnScreen(), (EngineRect{{28, 0}, {row.clipWidth, 216}}));
        EXPECT_EQ(Icon("S_TidalTreasures")->GetWorldCoordinateX(0), 28);

        // Five columns of 150 points: the last one ends at the clip's right edge, within the point by which the
        // scroller rounds its position, and no further.
        scroller->SetScrollProgression(1);
        Frames(60);
        EXPECT_NEAR(Icon("S_LighthouseLuck")->GetWorldCoordinateX(0) + 150, 28 + row.clipWidth, 1);
    }
}

// A room without a tab column opens its row to the left by as much as to the right: once scrolled, its tiles show as
// far as 69 points before the touch area, which on the wide screen is the room's margin opened by the move, 28 points
// from the screen's left edge as on the design's. Its first tile rests where it did and its scroll range is the right
// side's, so the row scrolls to the same place; on the design's screen nothing opens.
TEST_F(IconContainerTest, ARoomsRowWithoutTabsOpensToTheLeftOnAWiderScreenAsFarAsToTheRight) {
    struct Row {
        bool wideScreen;
        RowOpening opening;
        EngineRect clip;
    };
    const Row kRows[] = {
        {true, RowOpening::BothWays, {{28 - 69, 0}, {69 + 512 + 69, 216}}},
        {true, RowOpening::ToTheRight, {{28, 0}, {512 + 69, 216}}},
        {false, RowOpening::BothWays, {{28, 0}, {512, 216}}},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.wideScreen ? "wide screen, " : "design's screen, ") +
                     (row.opening == RowOpening::BothWays ? "both ways" : "to the right"));
        std::optional<WidePhoneScreen> wide;
        if (row.wideScreen) wide.emplace();
        Ref<TWIconContainerData> description =
            Describe({"S_TidalTreasures:0:0", "S_SurfsideSpins:0:0", "S_CoralQueen:0:1", "S_PearlDiver:0:1",
                      "S_BuriedDoubloons:0:1", "S_MermaidsPurse:0:1", "S_LighthouseLuck:0:0"});
        description->layoutName = "VIPIconsWidget_layout_widget";
        TWIconsContainerView& view = ShowContainer(description, row.opening);
        auto* scroller = view.GetWidget<velisto::TWTileScroller>(view.GetWidgetId() + "Scroller");
        ASSERT_NE(scroller, nullptr);
        EXPECT_EQ(scroller->GetClipRectOnScreen(), row.clip);
        EXPECT_EQ(Icon("S_TidalTreasures")->GetWorldCoordinateX(0), 28);

        // The range is the touch area's alone: at its far end the last tile ends at the clip's right edge.
        scroller->SetScrollProgression(1);
        Frames(60);
        EXPECT_NEAR(Icon("S_LighthouseLuck")->GetWorldCoordinateX(0) + 150, row.clip.MaxX(), 1);
        // The first column has then passed the touch area's left edge whole; an opened row still shows its end.
        const float firstEnd = Icon("S_TidalTreasures")->GetWorldCoordinateX(0) + 150;
        EXPECT_LT(firstEnd, 28);
        EXPECT_EQ(firstEnd > row.clip.MinX() + 1, row.opening == RowOpening::BothWays && row.wideScreen);
    }
}

// A tile keeps counting down its timed unlock while its page is scrolled far out of sight, so that it holds the
// same time left as a tile that stayed in sight.
TEST_F(IconContainerTest, ATimedUnlockCountsDownWhileItsTileIsOutOfSight) {
    const char* const kMachines[] = {
        "S_TidalTreasures", "S_CoralQueen",     "S_PelicanPayday",  "S_LighthouseLuck", "S_DriftwoodDollars",
        "S_TikiTorch",      "S_SurfsideSpins",  "S_SeashellSevens", "S_SeagullSevens",  "S_SandcastleRiches",
        "S_PearlDiver",     "S_PalmParadise",   "S_MermaidsPurse",  "S_MarlinMadness",  "S_MangoTango",
        "S_LagoonGold",     "S_KelpForest",     "S_HarbourLights",  "S_CoconutCove",    "S_BuriedDoubloons",
        "S_BreezyBay",      "S_StarfishStakes", "S_SeafoamStars",   "S_CrabShackCash",
    };
    std::vector<std::string> entries;
    for (const char* machine : kMachines) entries.push_back(std::string(machine) + ":0:0");
    TWIconsContainerView& view = ShowMachines(entries);
    auto* scroller = view.GetWidget<velisto::TWTileScroller>(view.GetWidgetId() + "Scroller");
    ASSERT_NE(scroller, nullptr);
    // Both ends are drawn once, so that both ends' tiles are loaded.
    scroller->SetScrollProgression(1.0f);
    Frames(30);
    scroller->SetScrollProgression(0.0f);
    Frames(30);
    TWGenericIconView* first = Icon("S_TidalTreasures");
    TWGenericIconView* last = Icon("S_CrabShackCash");
    ASSERT_TRUE(first && last);
    TWMachineVO* firstMachine = first->GetIconModel()->getMachineVO();
    TWMachineVO* lastMachine = last->GetIconModel()->getMachineVO();
    firstMachine->StartTimedUnlock(600);
    lastMachine->StartTimedUnlock(600);

    // At the start the last tile is out of sight, at the end the first.
    Frames(200);
    scroller->SetScrollProgression(1.0f);
    Frames(600);
    ASSERT_LT(first->GetWorldCoordinateX(0), -2000);
    scroller->SetScrollProgression(0.0f);
    Frames(30);

    EXPECT_LE(firstMachine->timedUnlockSecondsLeft, 600 - 13);
    EXPECT_EQ(firstMachine->timedUnlockSecondsLeft, lastMachine->timedUnlockSecondsLeft);
    const auto* timer = dynamic_cast<velisto::BitmapFontLabel*>(first->GetIconObject("TimerText"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetText(), TWGenericIconView::FormatTimeToHMS(firstMachine->timedUnlockSecondsLeft));
}

} // namespace

namespace {

using namespace tarnwick;
using IconPictureTest = test::IconTest;

TEST_F(IconPictureTest, PicturesArriveFromTheAssetHostAndReplaceTheSpinner) {
    ShowMachines({"S_TidalTreasures:0:0", "S_SurfsideSpins:0:0", "S_CoralQueen:0:1", "S_PearlDiver:0:1",
                  "S_BuriedDoubloons:0:1", "S_MermaidsPurse:0:1", "S_LighthouseLuck:0:0"});
    TWGenericIconView& icon = *Icon("S_TidalTreasures");
    ASSERT_TRUE(RunUntil([&] { return icon.IsIconImageLoaded(); }));
    EXPECT_FALSE(Shows(icon, "LoadingAnimation"));
    ASSERT_TRUE(RunUntil([&] { return Icon("S_PearlDiver")->IsIconImageLoaded(); }));
    Frames(5);
    Shot("icon_container");
}

} // namespace
