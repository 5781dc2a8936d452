/*
 * Asks the app delegate's factories for widgets, widget models, popups and screens by name, and
 * checks which type comes back or that nothing does. Creating a screen also has effects that are
 * tested here: it ends a running provider's game, records the screen being left, names the lobby
 * for analytics and may save the player. Tests of those effects first bring the game to a known
 * lobby, since the results depend on where the player came from. Screen loads and saves finish
 * over later frames, so the tests run the game until the expected state is reached.
 */
#include "casino/CasinoFactories.h"
#include "casino/app/SCCGameDelegate.h"
#include "data/player/SunnyUserData.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSGameScreen.h"
#include "features/accounts/BaseSignInWidgetView.h"
#include "features/accounts/DeleteConfirmationWidget.h"
#include "features/accounts/DeleteMyAccountWidget.h"
#include "features/accounts/EmailLoginWidgetView.h"
#include "features/accounts/EmailValidationWidgetView.h"
#include "features/accounts/GenericDeleteInfoWidget.h"
#include "features/accounts/RestorePasswordWidgetView.h"
#include "features/accounts/TWEmailConnectWidget.h"
#include "features/bonuses/hourly/HourlyBonusModel.h"
#include "features/bonuses/popups/RewardCollectionWidget.h"
#include "features/sweepstakes/SweepStakesConnectWidget.h"
#include "features/sweepstakes/SweepStakesLeaderboardWidgetView.h"
#include "features/sweepstakes/SweepStakesWinWidget.h"
#include "features/vip/VIPBottomWidget.h"
#include "features/vip/VIPStatusTierWidget.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/icons/TWIconsContainerView.h"
#include "lobby/screens/TWSubLobbyTabbedWidget.h"
#include "services/settings/CCPAWidget.h"
#include "services/settings/IDFAWidget.h"
#include "store/sales/TWSalesVO.h"
#include "store/subscriptions/SubscriptionSaleInfoWidget.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/QueuedEvents.h"
#include "ui/widgets/SpinLoaderWidgetView.h"

#include <algorithm>
#include <cmath>

using namespace tarnwick;

namespace {

class WLGameDelegateFactoriesTest : public test::AppGameTest {};

template <class View>
bool Is(const velisto::TWWidgetView* view) {
    // A cast from null gives null, so a widget that was not built fails the check instead of
    // crashing. Subclasses of the view type pass too.
    return dynamic_cast<const View*>(view) != nullptr;
}

// Has the same signature as the type checks, so a row that expects no widget fits in the same
// table.
bool IsNone(const velisto::TWWidgetView* view) { return view == nullptr; }

TEST_F(WLGameDelegateFactoriesTest, EachWidgetIdBuildsItsWidgetAndLaterFeaturesNone) {
    struct Row {
        const char* id;
        bool (*check)(const velisto::TWWidgetView*);
    };
    // Several ids may share one view type: the GDPR and CCPA ids both give the CCPA widget, and
    // logging in and editing an email use the same view. The last row shows that ids are matched
    // with regard to case.
    const Row kRows[] = {
        {"IDFAWidget", &Is<IDFAWidget>},
        {"GDPRWidget", &Is<CCPAWidget>},
        {"CCPAWidget", &Is<CCPAWidget>},
        {"VipBottomWidget", &Is<VIPBottomWidgetView>},
        {"VIPStatusTier2", &Is<velisto::VIPStatusTierWidgetView>},
        {"ForceUpdateRewardCollectionWidget", &Is<RewardCollectionWidget>},
        {"MostPlayedWidget", &Is<TWIconsContainerView>},
        {"TopFeaturedWidget", &Is<TWIconsContainerView>},
        {"ProgressLoadingSpinner", &Is<SpinLoaderWidgetView>},
        {"BaseSignInWidget", &Is<BaseSignInWidgetView>},
        {"EmailLoginWidget", &Is<EmailLoginWidgetView>},
        {"EditEmailWidget", &Is<EmailLoginWidgetView>},
        {"VerifyEmailWidget", &Is<EmailValidationWidgetView>},
        {"RestorePasswordWidget", &Is<RestorePasswordWidgetView>},
        {"MyTWEmailConnectWidget", &Is<TWEmailConnectWidget>},
        {"GenericDeleteInfoWidget", &Is<GenericDeleteInfoWidget>},
        {"DeleteMyAccountWidget", &Is<DeleteMyAccountWidget>},
        {"DeleteConfirmationInfoWidget", &Is<DeleteConfirmationWidget>},
        {"SubscriptionSaleInfoWidget", &Is<SubscriptionSaleInfoWidget>},
        {"SweepStakesWinWidget", &Is<SweepStakesWinWidget>},
        {"SweepStakesConnectWidget", &Is<SweepStakesConnectWidget>},
        {"SweepStakesLeaderBoardWidget", &Is<SweepStakesLeaderboardWidgetView>},
        // Later features, names that no row knows, and a known name in other letters.
        {"NoSuchWidget", &IsNone},
        {"mostplayedwidget", &IsNone},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.id);
        const velisto::Owned<velisto::TWWidgetView> view = App().CreateWidgetView(row.id);
        EXPECT_TRUE(row.check(view.get()));
    }
}

TEST_F(WLGameDelegateFactoriesTest, TheTopStripIsNamedAfterItsIdAndAnyVIPStripIdGetsTheVIPModel) {
    const velisto::Owned<velisto::TWWidgetView> strip = App().CreateWidgetView("TopFeaturedWidget");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getName(), "TopFeaturedWidget");
    // The id has "My" in front of "VipBottomWidget", so the model must be chosen by a part of the
    // id and not by the whole of it.
    const std::unique_ptr<velisto::TWWidgetModel> bottom = App().CreateModelForID("MyVipBottomWidget");
    EXPECT_NE(dynamic_cast<VIPBottomWidgetModel*>(bottom.get()), nullptr);
}

TEST_F(WLGameDelegateFactoriesTest, TheCasinosOwnHourlyBonusModelStandsInWithAThousandCoins) {
    // Calls the casino's own factory function directly instead of going through the app's
    // CreateModelForID, so the result is the casino's model whatever the app would answer.
    const std::unique_ptr<velisto::TWWidgetModel> model = whitelabel::MakeCasinoWidgetModel(App(), "HourlyBonusWidget");
    const auto* bonus = dynamic_cast<const velisto::HourlyBonusModel*>(model.get());
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->amount, 1000);
}

TEST_F(WLGameDelegateFactoriesTest, ASpinnerIsCentredOnTheScreenAndTheSplashOneSitsAtTheTop) {
    const velisto::EngineUtils* engine = velisto::EngineUtils::GetInstance();
    const int middleX = engine->screenWidth / 2;
    const int middleY = engine->screenHeight / 2;
    // On a screen without a size the middle would be 0, and a spinner left at the origin could
    // pass as centred.
    ASSERT_GT(middleX, 0);
    for (const char* id : {"ProgressLoadingSpinner", "SplashLoadingSpinner"}) {
        SCOPED_TRACE(id);
        const velisto::Owned<velisto::TWWidgetView> view = App().CreateWidgetView(id);
        auto* spinner = dynamic_cast<SpinLoaderWidgetView*>(view.get());
        ASSERT_NE(spinner, nullptr);
        ASSERT_NE(spinner->GetSpinner(), nullptr);
        // The spinner's centre is relative to its view, so the view's origin is added to get a
        // screen position. The tolerance of 1 absorbs integer halving: a width of 1135 gives a
        // middle of 567, not 567.5.
        EXPECT_NEAR(spinner->GetOrigin().x + spinner->GetSpinner()->GetCenterX(), middleX, 1);
        // Both spinners are centred across the screen; only the vertical rule differs, with the
        // splash one's view starting at the top edge.
        if (std::string(id) == "SplashLoadingSpinner")
            EXPECT_EQ(spinner->GetOrigin().y, 0);
        else
            EXPECT_NEAR(spinner->GetOrigin().y + spinner->GetSpinner()->GetCenterY(), middleY, 1);
    }
}

TEST_F(WLGameDelegateFactoriesTest, APopupWhoseWidgetsAreNotInTheGameYetOpensNothing) {
    // Each would be an empty frame, and several could not be closed.
    for (const char* name : {"PlayerCardRewardPopup",
                             // These start the sales manager's flows, which show their carts themselves.
                             "LTEM_SALE", "PURCHASE_CART", "PurchaseCartOther"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(App().CreatePopupObject(name, nullptr), nullptr);
    }
    // These are built.
    for (const char* name : {"SwitchAccountsPopup", "LogoutConfirmationPopup", "DeleteMyAccountPopup",
                             "SubscriptionSaleInfoPopup", "GiftCenter"})
        EXPECT_NE(App().CreatePopupObject(name, nullptr), nullptr) << name;
    // The coin store is built: it shows the coin cart that the sales manager chose.
    EXPECT_NE(App().CreatePopupObject("PurchaseCartcoin", nullptr), nullptr);
    // A sale's data-driven popups open with the sale that they show, which waits for their widgets under the popup's
    // name; without a sale there is nothing to show.
    const Ref<TWSalesVO> sale = TWBasicVO::Build<TWSalesVO>(tree::MakeDictionary({{"type", "coin"}}));
    for (const char* name : {"SalePopup", "CartPopup"}) {
        SCOPED_TRACE(name);
        // Parameters alone are not enough: without a "salevo" entry the popup is refused, even
        // though the dictionary is otherwise the same as the one below.
        EXPECT_EQ(App().CreatePopupObject(name, tree::MakeDictionary({{"initiatedFrom", "lobby"}})), nullptr);
        EngineDictionary* params = tree::MakeDictionary({{"initiatedFrom", "lobby"}});
        params->Set("salevo", sale.Get());
        EXPECT_NE(App().CreatePopupObject(name, params), nullptr);
        // Creating the popup must also file its parameters under the popup's own name, where its
        // widgets look for the sale. The pointers are compared, so it has to be the very same sale
        // object.
        EXPECT_EQ(tree::Object<TWSalesVO>(tree::Dictionary(App().getPopupParams(), name), "salevo"), sale.Get());
    }
    for (const char* name : {"IDFAPopup", "GDPRPopup", "ForceUpdateRewardPopup", "CCPAPopup"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(App().CreatePopupObject(name, nullptr), nullptr);
    }
}

TEST_F(WLGameDelegateFactoriesTest, EveryScreenChangeEndsAProvidersGameAndRemembersTheScreenLeft) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    // Sets up what a provider's game leaves running, a timer and the loaded flag, so that the
    // checks below can see both being cleared.
    App().StartTimersForAristocrat();
    App().setMachineLoaded(true);
    // An unknown name yields no screen, yet the steps for leaving the old one must still run. This
    // shows that they do not depend on the new screen being built.
    EXPECT_EQ(App().CreateScreenObject("NoSuchScreen"), nullptr);
    EXPECT_EQ(App().getUserDataUpdateTimer(), nullptr);
    EXPECT_FALSE(App().getMachineLoaded());
    EXPECT_EQ(App().getPreviousScreenName(), "main_lobby");
    // No screen replaced the lobby, so the game's current screen stays the same while the previous
    // screen name is already updated.
    EXPECT_EQ(Game().getCurrentScreen(), "main_lobby");
}

TEST_F(WLGameDelegateFactoriesTest, ALoungeMachineWhileTheLoungeIsClosedLeadsToTheMainLobby) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    // Starts from another lobby, so that reaching the main lobby at the end is a real change of
    // screen and not the place where the test began.
    Game().LoadScreen("slots_lobby", true);
    ASSERT_TRUE(RunUntilScreen("slots_lobby"));
    // The lounge is closed only after the slots lobby is up, just before the lounge machine is
    // asked for.
    SetSheet("goldParlorDefaults", R"([{"disableGoldParlor": true}])");
    // The factory gives no screen for the machine itself; the main lobby arrives through a
    // separate load, which the next line waits for.
    EXPECT_EQ(App().CreateScreenObject("X_Harbour"), nullptr);
    EXPECT_TRUE(RunUntilScreen("main_lobby"));
}

TEST_F(WLGameDelegateFactoriesTest, EachLobbyEntryIsReportedWithTheScreenLeft) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    // Queueing starts once the main lobby is showing, so the entries looked for below come from
    // the two moves that follow.
    test::QueueAnalyticsEvents();
    Game().LoadScreen("slots_lobby", true);
    ASSERT_TRUE(RunUntilScreen("slots_lobby"));
    Game().LoadScreen("main_lobby", true);
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    // The room reports the secondary currency last; this app's main lobby leaves it empty.
    const std::vector<std::string> events = test::QueuedEvents();
    // Checks both ends of an event: its leading fields against the prefix, and the text after the
    // last slash against the expected last field. A line ending in a slash therefore has an empty
    // last field. The balances in between are not compared.
    auto reported = [&events](const std::string& prefix, const std::string& last) {
        return std::any_of(events.begin(), events.end(), [&](const std::string& event) {
            return event.starts_with(prefix) && event.substr(event.rfind('/') + 1) == last;
        });
    };
    EXPECT_TRUE(reported("player_action/lobby_entry//slots_lobby/open_from_main_lobby/", "0"));
    EXPECT_TRUE(reported("player_action/lobby_entry//main_lobby/open_from_slots_lobby/", ""));
}

// Each lobby names itself for analytics; a room saves the player on the way in, and so does this app's main lobby,
// but not the casino's own, which only the capitals reach past the app's hook.
TEST_F(WLGameDelegateFactoriesTest, EveryLobbyIsNamedForAnalyticsAndOnlyTheCasinosMainLobbyDoesNotSave) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    struct Row {
        const char* name;
        const char* lobby;
        bool saves;
    };
    // Names are looked up by exact case here: the capitals and the lower-case name both lead to
    // the main lobby, but only the lower-case one saves.
    const Row kRows[] = {
        {"MAIN_LOBBY", "main_lobby", false},  {"main_lobby", "main_lobby", true}, {"SLOTS_LOBBY", "slots_lobby", true},
        {"poker_lobby", "poker_lobby", true}, {"vip_lobby", "vip_lobby", true},
    };
    const TWUserDataManager* users = TWGame::GetUserDataManager();
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // A save still running from the row before would make the final check read true for a
        // lobby that does not save.
        ASSERT_TRUE(RunUntil([users] { return !users->getOffsetServerCallInProgress(); }));
        // Cleared for each row because the first two expect the same lobby name; a value left by
        // the first would otherwise satisfy the second.
        App().setActiveLobbyNameForAnalytics("");
        // Gives the save something to send. The assertion below confirms that there is a pending
        // change, so a lobby that sends nothing does so by choice and not for lack of data.
        Record().AddCoins(1);
        ASSERT_FALSE(Record().GetOffsetTWUserDataDictionary()->IsEmpty());
        const Ref<velisto::VLSGameScreen> screen = App().CreateScreenObject(row.name);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(App().getActiveScreenName(), row.lobby);
        EXPECT_EQ(App().getActiveLobbyNameForAnalytics(), row.lobby);
        // The delta goes out at once when the lobby saves.
        EXPECT_EQ(users->getOffsetServerCallInProgress(), row.saves);
    }
}

TEST_F(WLGameDelegateFactoriesTest, TheSlotsTabsPanToTheirStartUnlessThePlayerComesBackFromAMachine) {
    // Builds a fresh widget at each call, so every answer reflects the machine state at that
    // moment. A missing or different widget also reads as false, which is why the cases expecting
    // true matter as proof that the tabs are built.
    auto pans = [] {
        const velisto::Owned<velisto::TWWidgetView> view = App().CreateWidgetView("SlotsLobbyWidget");
        const auto* tabs = dynamic_cast<const TWSubLobbyTabbedWidgetView*>(view.get());
        return tabs && tabs->getPanOnFirstShow();
    };
    EXPECT_TRUE(pans());
    // The way back has cleared the delegate's machine; the catalogue and the machine type still name it.
    const auto machine = TWBasicVO::Build<TWMachineVO>(Tree(R"({"machine_identifier": "S_Sunny"})"));
    // Coming back from a machine is recognised by the catalogue's machine together with the
    // machine type. With the type set to None further down, the tabs pan again although the
    // catalogue still names the machine.
    TWMachineManager::GetInstance()->setCurrentMachineVO(machine.Get());
    Game().setCurrentMachineType(TWMachineCategory::Slots);
    App().setActiveMachine(nullptr);
    EXPECT_FALSE(pans());
    Game().setCurrentMachineType(TWMachineCategory::None);
    EXPECT_TRUE(pans());
    // The machine manager is a shared instance, so the machine is taken out again before the test
    // ends and its own reference goes away.
    TWMachineManager::GetInstance()->setCurrentMachineVO(nullptr);
}

} // namespace
