/*
 * Tests what the app delegate does when a reward is collected, a sale's cart is requested or a
 * machine is launched. For the reward and cart tests the fixture swaps the casino interface for a
 * mock, so credits are seen as calls and not as changed balances. The launch tests use the plain
 * app fixture and check the state that a launch must clean up before the new machine opens. A
 * separate table fixes how a machine id is turned into a game category.
 */
#include "casino/MachineIds.h"
#include "casino/app/SCCGameDelegate.h"
#include "display/EngineUtils.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSUserDefaults.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "store/sales/TWSalesVO.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/MockCasino.h"
#include "tests/support/QueuedEvents.h"
#include "ui/popups/TWPopupManager.h"

#include <algorithm>

using namespace tarnwick;
using namespace whitelabel;
using testing::_;

namespace {

class WLGameDelegateHooksTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        // The app's interface is remembered before the mock takes its place, so that teardown can
        // put it back.
        appCasino = Casino().GetCasinoInterface();
        Casino().SetCasinoInterface(&casino);
        test::QueueAnalyticsEvents();
    }
    // The mock is a member and dies with the fixture, so the casino must stop pointing to it
    // before then.
    void TearDown() override { Casino().SetCasinoInterface(appCasino); }

    testing::NiceMock<test::MockCasino> casino;
    TWCasinoInterface* appCasino = nullptr;
};

TEST_F(WLGameDelegateHooksTest, OnlyCollectedCoinsAreCreditedAndTheForcedUpdateRewardIsReportedOnce) {
    // The state decides the route: 500 in the default state is credited for display, 700 in the
    // forced update state directly. The lower-case "coins" must credit nothing; even a nice mock
    // fails on 900, because these methods have expectations for other amounts.
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(500));
    EXPECT_CALL(casino, AddPrimaryCurrency(700));
    App().CollectRewardNotifyAll("COINS", "DailyBonus", 500, RewardCollectionState::Default);
    App().CollectRewardNotifyAll("COINS", "DailyBonus", 700, RewardCollectionState::ForceUpdate);
    App().CollectRewardNotifyAll("coins", "ForceUpdateRewardCollectionWidget", 900, RewardCollectionState::Default);
    // Closes the first phase, so that its expectations cannot mix with the ban on credits that
    // follows.
    testing::Mock::VerifyAndClearExpectations(&casino);

    velisto::UserDefaults().setBool(true, "FORCE_UPDATE_REWARD_AVAILABLE");
    EXPECT_CALL(casino, AddPrimaryCurrency(_)).Times(0);
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(_)).Times(0);
    App().CollectRewardNotifyAll("COINS", "ForceUpdateRewardCollectionWidget", 2'000,
                                 RewardCollectionState::AlreadyCredited);
    EXPECT_FALSE(velisto::UserDefaults().getBool("FORCE_UPDATE_REWARD_AVAILABLE", true));
    const std::vector<std::string> events = test::QueuedEvents();
    // The 2,000 coins were credited elsewhere, so here they are only reported, exactly once, and
    // the flag for the waiting reward is cleared.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& line) {
                                return line.starts_with("economy/free_source_coins/force_update_reward/2000/");
                            }),
              1);
}

TEST_F(WLGameDelegateHooksTest, ASaleOfAnUnknownKindOpensNoCart) {
    const Ref<TWSalesVO> sale = TWBasicVO::Build<TWSalesVO>(tree::MakeDictionary({{"type", "NoSuchCart"}}));
    // The last argument selects the route. With true, the unknown kind is refused at once and no
    // cart is marked as active; with false, the same sale is accepted and kept for later.
    EXPECT_FALSE(App().LoadSaleCart(sale.Get(), "lobby", true));
    EXPECT_FALSE(App().getActiveCartToLoad().isPopup);
    EXPECT_FALSE(App().LoadSaleCart(nullptr, "lobby", false));
    // Queued by name, the cart waits for the popup factory like any other popup.
    EXPECT_TRUE(App().LoadSaleCart(sale.Get(), "lobby", false));
    EXPECT_TRUE(App().getActiveCartToLoad().isPopup);
    EXPECT_EQ(App().getActiveCartToLoad().salesVO.Get(), sale.Get());
}

using LaunchMachineTest = test::AppGameTest;

// An id opens the game of the first mark that it holds anywhere, in this order; a prefix alone would send "GP_S_Tide"
// to video poker.
TEST(MachineCategoryOfId, TheFirstMarkFoundAnywhereInTheIdDecides) {
    using enum TWMachineCategory;
    // The rows pin the order where marks overlap. "BJ_S_Twin" also holds "S_" but is blackjack, so
    // that mark is tried first. "GP_S_Tide" holds "P_" yet is a slot machine. An id without a
    // known mark, such as "X_9" or an empty one, falls back to poker.
    const std::pair<const char*, TWMachineCategory> kRows[] = {
        {"S_100", Slots},
        {"BJ_S_Twin", Blackjack},
        {"GP_S_Tide", Slots},
        {"K_Cove", Keno},
        {"B_Sunrise", Bingo},
        {"XBJ_Pearl", Blackjack},
        {"R_Reef", Roulette},
        {"L_Palm", Scratchers},
        {"BR_Reef", Roulette},
        {"P_12", Poker},
        {"PT_5", Poker},
        {"X_9", Poker},
        {"P_MSPT_AcesAhoy", Poker},
        {"", Poker},
    };
    for (const auto& [id, category] : kRows) {
        SCOPED_TRACE(id);
        EXPECT_EQ(MachineCategoryOfId(id), category);
    }
}

// Leaving a provider's game and a portrait game comes first, then the queued popups go, and the machine opens behind
// the black screen.
TEST_F(LaunchMachineTest, EndsTheGameOnShowEmptiesThePopupQueueAndOpensTheMachineOfItsId) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    App().StartTimersForAristocrat();
    // The portrait flag on the active machine is what makes the launch leave its game. The
    // landscape test below does the same without it and keeps its game loaded.
    App().setActiveMachine(TWBasicVO::Build<TWMachineVO>(
        tree::MakeDictionary({{"machine_identifier", "S_Upright"}, {"machine_isPortraitGame", true}})));
    dorodavir::WebviewBaseScreen::SetGameLoaded(true);
    velisto::EngineUtils::GetInstance()->setGameInPortraitMode(true);
    for (const char* name : {"Settings", "ProfileStats", "VIPBenefitsPopup"})
        Game().LoadPopup(name, false, false, nullptr);
    // Makes sure that popups really are waiting, or the empty queue after the launch would prove
    // nothing.
    ASSERT_GT(TWPopupManager::GetInstance()->GetPopupQueueSize(), 0);

    App().LaunchMachine("K_CoralKeno");
    EXPECT_EQ(App().getUserDataUpdateTimer(), nullptr);
    EXPECT_FALSE(dorodavir::WebviewBaseScreen::GetGameLoaded());
    EXPECT_FALSE(velisto::EngineUtils::GetInstance()->getGameInPortraitMode());
    EXPECT_EQ(TWPopupManager::GetInstance()->GetPopupQueueSize(), 0);
    // The cleanup above is checked right after the call, but the machine itself opens over later
    // frames and has to be waited for.
    EXPECT_TRUE(RunUntil([] {
        const TWMachineVO* machine = App().getActiveMachine();
        return machine && machine->identifier == "K_CoralKeno";
    }));
    EXPECT_EQ(Game().getCurrentMachineType(), TWMachineCategory::Keno);
}

// A landscape machine on show is left as it is: the device is not turned.
TEST_F(LaunchMachineTest, ALandscapeMachineOnShowKeepsItsGameLoaded) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    SetActiveMachine("S_Flat");
    dorodavir::WebviewBaseScreen::SetGameLoaded(true);
    App().LaunchMachine("S_BreezyBay");
    EXPECT_TRUE(dorodavir::WebviewBaseScreen::GetGameLoaded());
    // The loaded flag is static and outlives the fixture, so it is reset for the tests that
    // follow.
    dorodavir::WebviewBaseScreen::SetGameLoaded(false);
}

} // namespace
