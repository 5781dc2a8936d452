#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/icons/TWGenericIconModelBase.h"
#include "lobby/icons/TWGenericIconVIPOverlay.h"
#include "lobby/icons/TWGenericIconView.h"
#include "tests/lobby/icons/IconTest.h"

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

} // namespace
