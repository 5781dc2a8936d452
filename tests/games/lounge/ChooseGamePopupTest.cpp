/*
 * Shows the popup that offers a machine for lounge or solo play, and checks which of its parts are
 * visible for a given player level and machine lock. The fixture brings the player to the slots
 * lobby first, because the popup's icons depend on files fetched there. Each test opens the popup
 * directly, inspects its display objects by name, then taps through to see where the buttons lead.
 */
#include "games/lounge/ChooseGamePopup.h"

#include "data/player/SunnyUserData.h"
#include "display/screens/DisplayInspector.h"
#include "games/lounge/LoungeMachines.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWButton.h"

namespace {

/// A new player, below the lounge's level, on the slots lobby, where Coral Queen has been fetched.
class ChooseGamePopupTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        // The first tap on the machine's tile fetches its files, its icon among them.
        Play("dismiss\ntap SlotsButton\nwait screen slots_lobby\nwait frames 90\ntap 300 220\nwait frames 300");
    }

    /// As the lobby opens it for a tap on the machine's tile.
    void Open(bool machineUnlocked) {
        // The fixture keeps its own reference, because IsShown searches inside this popup after
        // the manager has been given it.
        popup = goldparlor::ChooseGamePopup::Create("S_CoralQueen", "GoldParlorFontConfig.json", machineUnlocked);
        tarnwick::TWPopupManager::GetInstance()->AddPopup(popup.Get(), false);
    }

    /// On the popup, not on the lobby's tiles, which have locks of their own.
    bool IsShown(const std::string& name) const {
        // A missing object, one without a drawable and a hidden one all read as not shown, so a
        // false result does not tell them apart.
        const auto object = velisto::DisplayInspector::Find(*popup, name);
        return object && object->drawable && object->shown;
    }

    Ref<tarnwick::TWPopupScreen> popup;
};

TEST_F(ChooseGamePopupTest, BelowTheLoungesLevelOnlyTheLockedSidesShowAndSoloPlayOpensTheMachine) {
    const struct {
        bool machineUnlocked;
        bool solo;
        bool machineLock;
    } kRows[] = {{false, false, true}, {true, true, false}};
    // The order of the rows matters: the locked row closes its popup at the end of the pass, while
    // the unlocked row comes last and leaves its popup open for the solo tap after the loop.
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.machineUnlocked);
        Open(row.machineUnlocked);
        Play("wait popup ChooseGamePopup\nwait frames 40");
        // Level 1 is below the lounge's level 3: its side is locked whatever the machine's own lock says.
        EXPECT_FALSE(IsShown("PlayJackpotBtn"));
        EXPECT_TRUE(IsShown("Lock"));
        EXPECT_TRUE(IsShown("GPLockText"));
        EXPECT_EQ(IsShown("PlaySoloBtn"), row.solo);
        EXPECT_EQ(IsShown("MachineLock"), row.machineLock);
        EXPECT_EQ(IsShown("UnlockText"), row.machineLock);
        EXPECT_TRUE(IsShown("MachineIconJackpot"));
        EXPECT_TRUE(IsShown("MachineIconSolo"));
        const auto close = velisto::DisplayInspector::Find(*popup, "CloseBtn");
        ASSERT_TRUE(close && close->drawable);
        const auto* button = dynamic_cast<tarnwick::TWButton*>(close->drawable);
        ASSERT_NE(button, nullptr);
        // The extra touch margin is as large as the button itself in each direction. The later
        // check above zero is needed because a button without a size would satisfy both
        // equalities.
        EXPECT_FLOAT_EQ(button->GetTouchExtraOffsetX(), button->GetWidth());
        EXPECT_FLOAT_EQ(button->GetTouchExtraOffsetY(), button->GetHeight());
        EXPECT_GT(button->GetTouchExtraOffsetX(), 0);
        if (!row.solo) Play("wait ready CloseBtn\ntap CloseBtn\nwait popup none");
    }
    Play("wait ready PlaySoloBtn\ntap PlaySoloBtn\nwait screen S_CoralQueen");
}

TEST_F(ChooseGamePopupTest, TheIconIsFoundByItsNameWithOrWithoutItsEnding) {
    const struct {
        const char* smallIcon;
        bool shown;
    } kRows[] = {
        {"S_CoralQueen.png", true},
        {"S_CoralQueen", true},
        {"S_CoralQueenGold", false},
        {"../S_CoralQueen", false},
    };
    // This is a reference to the catalogue's own record, so the edits below reach the popup when
    // it is created, and the shipped name has to be put back at the end.
    tarnwick::TWMachineVO& machine = *goldparlor::FindMachine("S_CoralQueen");
    const std::string shipped = machine.smallIcon;
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.smallIcon);
        machine.smallIcon = row.smallIcon;
        Open(true);
        Play("wait popup ChooseGamePopup\nwait frames 40");
        EXPECT_EQ(IsShown("MachineIconJackpot"), row.shown);
        EXPECT_EQ(IsShown("MachineIconSolo"), row.shown);
        Play("wait ready CloseBtn\ntap CloseBtn\nwait popup none");
    }
    machine.smallIcon = shipped;
}

TEST_F(ChooseGamePopupTest, AtTheLoungesLevelTheFirstLoungePlayRevealsTheLoungeAndTheNextOffersItsBets) {
    // The level is raised before the popup opens; at 3 the player just reaches the lounge's level,
    // and the lounge button takes the place of the lock and its text.
    Record().level = 3;
    Open(true);
    Play("wait popup ChooseGamePopup\nwait frames 40");
    EXPECT_TRUE(IsShown("PlayJackpotBtn"));
    EXPECT_FALSE(IsShown("Lock"));
    EXPECT_FALSE(IsShown("GPLockText"));
    EXPECT_TRUE(IsShown("PlaySoloBtn"));
    Play("wait ready PlayJackpotBtn\ntap PlayJackpotBtn\nwait screen UnlockedGPScreen");
    // The first lounge play sets this flag in the player's record. The same tap on a second popup
    // then leads to the bets instead of the reveal screen.
    EXPECT_TRUE(Record().isGpSurfacingShown);
    Play("dismiss\nwait screen slots_lobby|main_lobby");

    Open(true);
    Play("wait popup ChooseGamePopup\nwait ready PlayJackpotBtn\ntap PlayJackpotBtn\nwait popup ChooseBetPopup");
    Play("back\nwait popup none");
}

} // namespace
