#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/icons/TWGenericIconModelBase.h"
#include "lobby/icons/TWGenericIconVIPOverlay.h"
#include "lobby/icons/TWGenericIconView.h"
#include "tests/lobby/icons/IconTest.h"
#include "ui/scrollers/TWTileScroller.h"

namespace {

using namespace tarnwick;
using IconContainerTest = test::IconTest;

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
        // Beside a room's tab buttons.
        {"SlotsTabWidget_layout_widget", {{0, 0}, {434, 216}}, 0},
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
