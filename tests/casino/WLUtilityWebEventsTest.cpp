/*
 * Checks how events sent by a machine's web page change the player's statistics, reach the casino
 * or act on the lobby. The tests send JSON through the utility and look at the record, the
 * delegate and the mocked casino. Round statistics depend on the active machine and on the win
 * amount held by the machine loader, so both are set before the events go out.
 */
#include "foundation/TreeReaders.h"
#include "games/loaders/MachineLoader.h"
#include "tests/support/UtilityTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupScreen.h"

using namespace tarnwick;
using whitelabel::MachineLoader;

namespace {

class InHouseEventTest : public test::UtilityTest {
protected:
    static void Send(const std::string& members) { Utility().ProcessTWHTMLEvents(Tree("{" + members + "}")); }
    // The members begin with the value of the name, quotes included, and may go on with further
    // members.
    static void SendNamed(const std::string& members) { Send(R"("event": "machine_event", "name": )" + members); }
};

TEST_F(InHouseEventTest, RoundsUpdateTheStatisticsOfTheActiveMachine) {
    // One result before a machine is active, then two events in each of two rounds: 1 + 2 * 2 = 5.
    EXPECT_CALL(casino, ProcessTWHTMLEvents).Times(5);
    Send(R"("event": "machine_result")");
    Record().kenoStats = Tree(R"({"highest_win": 800, "kenoroom_draws": {}})");
    SetActiveMachine("K_Reef");

    // A win of 500 leaves the record of 800 alone and 900 replaces it. Each round sends two events
    // but adds one draw, hence the 2 at the end.
    for (const auto& [win, highest] : {std::pair{500, 800}, {900, 900}}) {
        MachineLoader::getInstance()->setLeaderboardWinAmount(win);
        Send(R"("event": "analytics_primary_source_bonus")");
        Send(R"("event": "machine_result")");
        EXPECT_EQ(tree::Int(Record().kenoStats, "highest_win"), highest);
    }
    EXPECT_EQ(tree::Int(tree::Dictionary(Record().kenoStats, "kenoroom_draws"), "K_Reef"), 2);
}

TEST_F(InHouseEventTest, OnlyAutoSpinAndMaxBetButtonsReachTheCasino) {
    // An expectation without a count means exactly one call, so the type and the machine's prefix
    // must match together: type 2 with K_A and type 6 with B_A go nowhere.
    EXPECT_CALL(casino, TriggerMachineEventSlotButtonAction(SlotButtonType::AutoSpin, "S_A", 25, ""));
    EXPECT_CALL(casino, TriggerMachineEventKenoMaxBetButtonAction("K_A", 25));
    for (const char* button : {R"(2, "origin": "S_A")", R"(0, "origin": "S_A")", R"(6, "origin": "K_A")",
                               R"(2, "origin": "K_A")", R"(6, "origin": "B_A")"}) {
        Send(std::string(R"("event": "button_click", "param": 25, "type": )") + button);
    }
}

TEST_F(InHouseEventTest, LoungePagePressesHudButtonsAndSetsFlags) {
    SendNamed(R"("jackpotHud", "param1": "disconnectJackpot")");
    SendNamed(R"("jackpotHud", "param1": "PurchaseCart")");
    // The same press is sent again with a popup open, and BuyBtn must still have been counted
    // once.
    TWPopupManager::GetInstance()->AddPopup(MakeRef<TWPopupScreen>());
    Frames(2);
    SendNamed(R"("jackpotHud", "param1": "PurchaseCart")");
    EXPECT_EQ(Delegate().CountEvents("BackButton"), 1);
    EXPECT_EQ(Delegate().CountEvents("BuyBtn"), 1);

    SendNamed(R"("player_action_lobby_entry", "param2": "vip_lounge")");
    SendNamed(R"("setVIPMachineUnlockShown", "param1": 1)");
    // The last member is an object where the others are strings, and the event must get through
    // with it.
    SendNamed(R"("player_action_gold_parlor", "param1": ["a", "b", "c", "d", "e", "f", {}])");
    EXPECT_EQ(Delegate().getActiveScreenName(), "vip_lounge");
    EXPECT_TRUE(Record().vipMachineUnlockedShown);
}

} // namespace
