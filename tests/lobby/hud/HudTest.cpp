#include "lobby/hud/Hud.h"

#include "casino/TWCasinoLobby.h"
#include "casino/TWCasinoManager.h"
#include "casino/WLUtility.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"
#include "display/screens/VLSScreenManager.h"
#include "features/levels/TWLevelManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "host/views/NativeViews.h"
#include "lobby/hud/HudWidget.h"
#include "tests/support/GameCoreTest.h"
#include "tests/support/MockCasino.h"
#include "tests/support/NotificationCounter.h"
#include "ui/widgets/TWIncrementerLabel.h"

namespace {

using sunnyCove::Hud;
using testing::_;
using testing::Return;

constexpr const char* kHudView = "HudView";

class HudTest : public test::GameCoreTest {
protected:
    void SetUp() override {
        Load();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        hud = Hud::Install(&Delegate());
    }

    void LoadNativeHud() {
        hud->LoadNativeHUD(false, false);
        velisto::Post("NATIVE_HUD_LOADED");
        Frames(1);
    }

    /// Frames in which the HUD updates, as a lobby has it do.
    void Updates(int count) {
        for (int update = 0; update < count; ++update) {
            tarnwick::TWCasinoManager::GetInstance()->UpdateHUD(16);
            Frames(1);
        }
    }

    std::string NativeText(const std::string& item) const {
        const host::NativeViews::Item* label = Views().FindElement(item, kHudView);
        return label ? label->text : "(none)";
    }
    std::string EngineText(const std::string& name) const { return hud->GetHudLabel(name)->GetText(); }
    host::NativeViews& Views() const { return *const_cast<HudTest*>(this)->Host().Find<host::NativeViews>(); }
    static whitelabel::WLUserData& Record() { return *tarnwick::TWGame::GetCustomeUserData<whitelabel::WLUserData>(); }

    Hud* hud = nullptr;
};

TEST_F(HudTest, CoinsShowNativelyAtOnceWhileTheEngineLabelCountsUp) {
    LoadNativeHud();
    hud->SetPrimaryCurrencyInHUD("PrimaryCurrency", 1000, false);
    hud->SetPrimaryCurrencyInHUD("PrimaryCurrency", 1500, true);
    EXPECT_EQ(NativeText("hud_primary_currency"), "1,500");
    EXPECT_EQ(EngineText("PrimaryCurrency"), "1,000");
    Shot("native_hud");
    EXPECT_TRUE(hud->getRollupStarted());

    int updates = 0;
    for (; updates < 200 && EngineText("PrimaryCurrency") != "1,500"; ++updates) {
        Updates(1);
        if (updates == 89) EXPECT_THAT(EngineText("PrimaryCurrency"), testing::MatchesRegex("1,2[45][0-9]"));
    }
    // 180 steps of a rounded 500/180 coins.
    EXPECT_GE(updates, 180);
    EXPECT_LE(updates, 181);
    EXPECT_TRUE(hud->getRollupStarted());
    Updates(1);
    EXPECT_FALSE(hud->getRollupStarted());
    EXPECT_EQ(NativeText("hud_primary_currency"), "1,500");
}

// A prize counted on the balance and then taken back by the record that settles its claim: the lower balance shows on
// both labels at once and stays, whether the count up to the prize had ended or was still under way.
TEST_F(HudTest, ARollingSetBelowTheCountedFigureShowsTheLowerFigureAtOnceOnBothLabels) {
    LoadNativeHud();
    for (const int countedFor : {200, 60}) {
        SCOPED_TRACE(countedFor);
        hud->SetPrimaryCurrencyInHUD("PrimaryCurrency", 5000, false);
        hud->SetPrimaryCurrencyInHUD("PrimaryCurrency", 15000, true);
        Updates(countedFor);
        EXPECT_EQ(EngineText("PrimaryCurrency") == "15,000", countedFor == 200);

        hud->SetPrimaryCurrencyInHUD("PrimaryCurrency", 5000, true);
        EXPECT_EQ(EngineText("PrimaryCurrency"), "5,000");
        EXPECT_EQ(NativeText("hud_primary_currency"), "5,000");
        Updates(200);
        EXPECT_EQ(EngineText("PrimaryCurrency"), "5,000");
        EXPECT_FALSE(hud->getRollupStarted());
    }
}

TEST_F(HudTest, ATapOnTheNativeBackButtonSoundsAndReachesTheDelegate) {
    LoadNativeHud();
    Tap("hud_back_button");
    EXPECT_EQ(Delegate().CountEvents("BackButton"), 1);
    EXPECT_GE(CountLogLines("nativeTriggerButtonClick hud_back_button HudView"), 1);
}

TEST_F(HudTest, ANegativeBalanceIsNeverShownAndAFailedRefreshStopsAsking) {
    // Stops counting with the test: an observer left behind would count on the stack of a later one.
    const test::NotificationCounter refreshes(tarnwick::TWUserDataManager::RefreshUserDataSucess);
    LoadNativeHud();
    hud->RefreshHUD(false);
    const std::string shown = NativeText("hud_primary_currency");
    const std::string shownOnEngine = EngineText("PrimaryCurrency");

    Host().SetOnline(false);
    Record().ForceSetLocalCoins(-5);
    hud->RefreshHUD(false);
    EXPECT_EQ(Delegate().spinners, 1);
    ASSERT_TRUE(RunUntil([&] { return refreshes.count == 1; }));
    Updates(120);
    EXPECT_EQ(refreshes.count, 1);
    EXPECT_EQ(Delegate().spinners, 0);
    EXPECT_EQ(NativeText("hud_primary_currency"), shown);
    EXPECT_EQ(EngineText("PrimaryCurrency"), shownOnEngine);
}

/// A lobby with nothing of its own, under the engine's HUD.
class PlainLobby : public tarnwick::TWCasinoLobby {
public:
    void DrawLobbyLayer() override {}
};

TEST_F(HudTest, TheEngineHudOfALobbyShowsTheRecordAndPassesItsButtonsOn) {
    const Ref<PlainLobby> lobby = MakeRef<PlainLobby>();
    velisto::VLSScreenManager::GetInstance()->AddScreen(lobby);
    Record().ForceSetLocalCoins(1234567);
    hud->RefreshHUD(false);
    Frames(30);
    EXPECT_EQ(EngineText("PrimaryCurrency"), "1,234,567");
    Shot("engine_hud");
    // The settings button, at (542, 302) points.
    Tap(EnginePoint{1084, 36});
    EXPECT_EQ(Delegate().CountEvents("SettingsButton"), 1);
    hud->setIsHudVisible(false);
    Tap(EnginePoint{1084, 36});
    EXPECT_EQ(Delegate().CountEvents("SettingsButton"), 1);
}

// The HUD is made once and kept, also for a game delegate made after it: it serves the delegate that installs it, and
// one that has gone since is never reached (under the address sanitizer the balance's hand-off to the open machine
// read the freed delegate).
TEST_F(HudTest, AKeptHudServesTheDelegateThatInstallsItAndNoneThatHasGone) {
    const Ref<PlainLobby> lobby = MakeRef<PlainLobby>();
    velisto::VLSScreenManager::GetInstance()->AddScreen(lobby);
    Frames(30);
    auto next = std::make_unique<test::TestGameDelegate>();
    ASSERT_EQ(Hud::Install(next.get()), hud);
    // The settings button, at (542, 302) points.
    Tap(EnginePoint{1084, 36});
    EXPECT_EQ(next->CountEvents("SettingsButton"), 1);
    EXPECT_EQ(Delegate().CountEvents("SettingsButton"), 0);

    next.reset();
    hud->SetPrimaryCurrencyInHUD(5000);
    Tap(EnginePoint{1084, 36});
    EXPECT_EQ(Delegate().CountEvents("SettingsButton"), 0);
    Hud::Install(&Delegate());
}

class PiggyBankTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        tarnwick::TWCasinoManager::GetInstance()->SetCasinoInterface(&casino);
        ON_CALL(casino, GetPrimaryCurrency()).WillByDefault(Return(1000));
        whitelabel::WLUtility::GetInstance()->setShowLevelUpToaster(true);
        tarnwick::TWLevelManager::GetInstance()->setPiggyBankRoundOffFactor(500);
        tarnwick::TWLevelManager::GetInstance()->Initialize(tarnwick::TWGame::GetUserData());
        Record().SetPiggyBankBonus(2500);
        LoadNativeHud();
    }
    void TearDown() override {
        HudTest::TearDown();
        tarnwick::TWCasinoManager::GetInstance()->SetCasinoInterface(nullptr);
        // The level manager lives as long as the process: a new run finds it with no step and no player's record,
        // whose record goes with this run.
        tarnwick::TWLevelManager::GetInstance()->setPiggyBankRoundOffFactor(0);
        tarnwick::TWLevelManager::GetInstance()->Detach();
    }

    bool Ended(const char* animation) {
        return CountLogLines(std::string("nativeAnimationCompleted ") + animation + " HudView") > 0;
    }

    testing::NiceMock<test::MockCasino> casino;
};

TEST_F(PiggyBankTest, TheRewardIsReportedAtOnceAndCreditedOnceWhenTheWinAnimationEnds) {
    EXPECT_CALL(casino, TriggerMachineEventCoinSource(tarnwick::SourceType::Free, "piggy_bank", 2500, "", _)).Times(1);
    EXPECT_CALL(casino, AddPrimaryCurrency(_)).Times(0);
    hud->ShowLevelUpAnim();
    ASSERT_TRUE(RunUntil([&] { return Ended("level_up_coin"); }));
    EXPECT_EQ(hud->GetNativeHud()->getPiggyBankReward(), 2500);
    testing::Mock::VerifyAndClearExpectations(&casino);

    EXPECT_CALL(casino, AddPrimaryCurrency(2500)).Times(1);
    ASSERT_TRUE(RunUntil([&] { return Ended("piggy_collected_anim"); }));
    Frames(30);
    EXPECT_FALSE(whitelabel::WLUtility::GetInstance()->getLevelUpAnimationInProgress());
}

TEST_F(PiggyBankTest, LeavingBeforeTheWinAnimationEndsStillCreditsTheRewardOnce) {
    EXPECT_CALL(casino, AddPrimaryCurrency(2500)).Times(1);
    whitelabel::WLUtility::GetInstance()->setLevelUpAnimationInProgress(true);
    hud->ShowLevelUpAnim();
    ASSERT_TRUE(RunUntil([&] { return Ended("level_up_coin"); }));
    hud->HideWebGameHUD(true);
    Frames(120);
    EXPECT_FALSE(whitelabel::WLUtility::GetInstance()->getLevelUpAnimationInProgress());
}

// The level-up's chain is what ends its state, and the piggy bank's bet hints wait for that end: a chain that can no
// longer run must not leave them waiting for the rest of the run.
TEST_F(PiggyBankTest, ALevelUpWhoseChainCannotEndStillLetsTheBetHintsPlay) {
    whitelabel::WLUtility& utility = *whitelabel::WLUtility::GetInstance();
    for (const bool hudLeftFirst : {false, true}) {
        SCOPED_TRACE(hudLeftFirst ? "no native HUD to play it" : "the native HUD left before the coins flew");
        LoadNativeHud();
        if (hudLeftFirst) hud->HideWebGameHUD(true);
        utility.setLevelUpAnimationInProgress(true);
        hud->ShowLevelUpAnim();
        Frames(5);
        hud->HideWebGameHUD(true);
        Frames(120);
        EXPECT_FALSE(utility.getLevelUpAnimationInProgress());
    }
}

} // namespace
