#include "casino/NavigationNode.h"
#include "casino/app/SCCGameDelegate.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/base/EngineString.h"
#include "features/loyalty/LoyaltyMallHUDWidget.h"
#include "features/loyalty/LoyaltyMallWebViewScreen.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/device/TWGenericUtilsEvents.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/QueuedEvents.h"

#include <algorithm>

using namespace tarnwick;
using namespace whitelabel;

namespace {

constexpr char kSlotFromVipRoom[] =
    R"([{"currentScreen": "SlotMachine", "returnScreen": "slots_lobby", "previousScreenCandidates": ["vip_lobby"],
        "returnToScreenIfMatch": true}])";

/// A slot opened from the VIP room, as its loader leaves the delegate: the room is the previous screen, the slot the
/// active one.
class WLGameDelegateNavigationTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Game().LoadScreen("vip_lobby", true);
        ASSERT_TRUE(RunUntilScreen("vip_lobby"));
        test::QueueAnalyticsEvents();
    }

    void OpenSlot() {
        Game().setCurrentMachineType(TWMachineCategory::Slots);
        SetActiveMachine("S_Sunny");
        App().setPreviousScreenName("vip_lobby");
        App().setActiveScreenName("S_Sunny");
    }

    void UseRules(const char* rowsJson) {
        SetSheet("screenNavigation", rowsJson);
        App().SetNavData(GameData().GetVODictionary<NavigationNode>(NavigationNode::kSheet, NavigationNode::kKeyField));
    }

    void PressBack() { Deliver("kNativeAndroidButtonHit", EngineString::Create("BackButton")); }

    static bool StopReported() {
        const std::vector<std::string> events = test::QueuedEvents();
        return std::any_of(events.begin(), events.end(), [](const std::string& line) {
            return line.starts_with("player_action/session_stop//S_Sunny/");
        });
    }
};

TEST_F(WLGameDelegateNavigationTest, BackFromASlotReturnsToTheRoomItWasOpenedFrom) {
    UseRules(kSlotFromVipRoom);
    // Another screen stands in for the slot's own, so that the way back has somewhere to go.
    Game().LoadScreen("slots_lobby", true);
    ASSERT_TRUE(RunUntilScreen("slots_lobby"));
    OpenSlot();
    PressBack();
    EXPECT_EQ(App().getActiveMachine(), nullptr);
    EXPECT_TRUE(StopReported());
    EXPECT_TRUE(RunUntilScreen("vip_lobby"));
}

TEST_F(WLGameDelegateNavigationTest, BackFollowsTheRuleOrGoesToTheMainLobby) {
    const std::pair<const char*, const char*> kRules[] = {
        {R"([{"currentScreen": "SlotMachine", "returnScreen": "slots_lobby", "previousScreenCandidates": ["vip_lobby"],
             "returnToScreenIfMatch": false}])",
         "slots_lobby"},
        {R"([{"currentScreen": "SlotMachine", "returnScreen": "slots_lobby", "previousScreenCandidates": ["keno_lobby"],
             "returnToScreenIfMatch": true}])",
         "slots_lobby"},
        {"[]", "main_lobby"},
    };
    for (const auto& [rules, screen] : kRules) {
        SCOPED_TRACE(screen);
        Game().LoadScreen("vip_lobby", true);
        ASSERT_TRUE(RunUntilScreen("vip_lobby"));
        UseRules(rules);
        OpenSlot();
        PressBack();
        EXPECT_TRUE(RunUntilScreen(screen));
        EXPECT_EQ(App().getActiveMachine(), nullptr);
    }
}

// The device may end the mall's page itself, which never passes the HUD's back button: the mall is no longer active
// once its screen is gone, and the next back from a machine closes the machine.
TEST_F(WLGameDelegateNavigationTest, AMallThatTheDeviceEndedLeavesTheNextBackToTheMachine) {
    velisto::VLSScreenManager::GetInstance()->AddScreen(
        MakeRef<LoyaltyMallWebViewScreen>(LoyaltyMallHUDWidget::LaunchUrl(), "Logo.jpg", false, true));
    Frames(2);
    ASSERT_TRUE(App().getIsLoyaltymallActive());
    Deliver(velisto::kTWLoyaltyMallExittedNotification);
    Frames(2);
    EXPECT_FALSE(App().getIsLoyaltymallActive());

    UseRules(kSlotFromVipRoom);
    Game().LoadScreen("slots_lobby", true);
    ASSERT_TRUE(RunUntilScreen("slots_lobby"));
    OpenSlot();
    PressBack();
    EXPECT_EQ(App().getActiveMachine(), nullptr);
    EXPECT_TRUE(StopReported());
    EXPECT_TRUE(RunUntilScreen("vip_lobby"));
}

} // namespace
