#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "casino/app/SCCGameDelegate.h"
#include "core/TWGame.h"
#include "core/TWMachineCategory.h"
#include "data/player/SunnyUserData.h"
#include "data/player/TWUserData.h"
#include "features/levels/TWLevelManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/hud/TWGenericHud.h"
#include "server/DevServer.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWPopupManager.h"

#include <gmock/gmock.h>

using namespace tarnwick;

namespace {

/// A slot machine open, with levels whose rewards tell each level-up apart.
class WLGameDelegateLevelUpTest : public test::AppGameTest {
protected:
    WLGameDelegateLevelUpTest() = default;
    explicit WLGameDelegateLevelUpTest(std::unique_ptr<sunnyCove::SCCGameDelegate> app) : AppGameTest(std::move(app)) {}

    void SetUp() override {
        AppGameTest::SetUp();
        SetSheet("LevelData", R"([{"id": 1, "xp": 100, "reward": 0}, {"id": 4, "xp": 100, "reward": 0},
                                  {"id": 5, "xp": 100, "reward": 5000}, {"id": 6, "xp": 100, "reward": 600}])");
        levels.Initialize(TWGame::GetUserData());
        TWGame::GetUserData()->SetUserLevel(4);
        TWGame::GetUserData()->SetLevelXpOffset(0);
        Game().setCurrentMachineType(TWMachineCategory::Slots);
        SetActiveMachine("S_Outback");
        // None of these levels opens a machine, whatever machines an earlier test has left in the game data.
        SetMachines(R"({"machine_identifier": "S_Nine", "machine_levelRequired": 9})");
    }

    static void SetMachines(const std::string& rows) {
        whitelabel::GameData().setMachineData(Tree(R"({"MachineConfig": {"machine": [)" + rows + "]}}"));
    }

    /// Gains one level and delivers its event.
    void GainLevel() {
        ASSERT_TRUE(levels.UpdateXP(100));
        levels.TriggerLevelUpEvent();
    }

    static std::int64_t Coins() { return TWGame::GetUserData()->GetPrimaryCurrency(); }

    TWLevelManager& levels = *TWLevelManager::GetInstance();
};

TEST_F(WLGameDelegateLevelUpTest, AFifthLevelPaysOnCollectingItsPopupAndTheNextPaysAtOnce) {
    const std::int64_t start = Coins();
    GainLevel();
    EXPECT_EQ(levels.GetUpdatedLevel(), 5);
    Play("wait popup LevelUp\nwait frames 30");
    EXPECT_EQ(Coins(), start) << "paid before the popup was collected";

    Play("tap CollectBtn");
    ASSERT_TRUE(RunUntil([] { return TWPopupManager::GetInstance()->PollIdleStatus(); }));
    Frames(2);
    EXPECT_EQ(Coins(), start + 5000);

    GainLevel();
    EXPECT_EQ(levels.GetUpdatedLevel(), 6);
    EXPECT_EQ(Coins(), start + 5600);
    EXPECT_TRUE(TWPopupManager::GetInstance()->PollIdleStatus());
    Frames(60);
    EXPECT_EQ(Coins(), start + 5600) << "a level-up was paid twice";
}

// A level-up heard outside a machine is reported and pays nothing there, and its reward stays owed: the next level-up
// in a machine pays both, where a reward given up would have been lost once that one marked its level rewarded.
TEST_F(WLGameDelegateLevelUpTest, ALevelUpOutsideAMachineIsReportedAndPaidWithTheNextOne) {
    const std::int64_t start = Coins();
    Game().setCurrentMachineType(TWMachineCategory::None);
    App().setActiveMachine(nullptr);
    GainLevel();
    Frames(30);
    EXPECT_EQ(Coins(), start);
    EXPECT_TRUE(TWPopupManager::GetInstance()->PollIdleStatus());
    const auto reported = [this] {
        for (const std::string& item : Server().GetTracked("errors")) {
            if (item.find("Invalid Level Up") != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(RunUntil(reported));

    Game().setCurrentMachineType(TWMachineCategory::Slots);
    SetActiveMachine("S_Outback");
    GainLevel();
    EXPECT_EQ(levels.GetUpdatedLevel(), 6);
    EXPECT_EQ(Coins(), start + 5000 + 600);
    EXPECT_EQ(Record().rewardedLevel, 6);
}

/// The balances that the open machine's page was told, in order.
std::vector<std::string> BalancesToldToThePage(host::JavaLayer& java) {
    std::vector<std::string> balances;
    for (const auto& call : java.CallsTo("PostMessagesToTWMachine")) {
        const std::string& text = call.Text(0);
        if (text.find("update_primary_currency") == std::string::npos) continue;
        const std::size_t value = text.find(R"("value":)");
        balances.push_back(value == std::string::npos ? "" : text.substr(value + 8, text.find(',', value) - value - 8));
    }
    return balances;
}

// A page that reads its balance from the server, as an outside studio's does, must be told once the server holds the
// reward; the page of an in-house game takes the figure it is told, and is told at once.
TEST_F(WLGameDelegateLevelUpTest, AToastedRewardReachesTheServerAndThePageHearsTheBalanceOnceItHasIt) {
    TWGame::GetUserData()->SetUserLevel(5);
    whitelabel::PlayerService().SaveOffsetUserData();
    const auto saved = [] { return Record().GetCoins() == tree::Int64(Record().getParameters(), "coins"); };
    ASSERT_TRUE(RunUntil(saved));
    Java().ForgetCalls();
    const std::int64_t start = Coins();

    GainLevel();
    ASSERT_EQ(Coins(), start + 600);
    const std::string balance = std::to_string(start + 600);
    EXPECT_THAT(BalancesToldToThePage(Java()), testing::ElementsAre(balance)) << "not told at the credit";

    ASSERT_TRUE(RunUntil(saved)) << "the reward was never sent";
    Frames(2);
    EXPECT_EQ(Server().GetCoins(), start + 600);
    EXPECT_EQ(Record().rewardedLevel, 6);
    EXPECT_THAT(BalancesToldToThePage(Java()), testing::ElementsAre(balance, balance))
        << "not told again once the server held the reward";
}

TEST_F(WLGameDelegateLevelUpTest, ThePiggyBanksShareOfAToastedLevelUpReachesTheServerAndThePage) {
    TWGame::GetUserData()->SetUserLevel(5);
    Record().SetPiggyBankBonus(250);
    whitelabel::PlayerService().SaveOffsetUserData();
    const auto saved = [] { return Record().GetCoins() == tree::Int64(Record().getParameters(), "coins"); };
    ASSERT_TRUE(RunUntil(saved));
    const std::int64_t start = Coins();
    // The HUD drawn over the machine, whose level-up chain pays the bank.
    auto* hud = dynamic_cast<TWGenericHud*>(whitelabel::Casino().getHUD());
    ASSERT_NE(hud, nullptr);
    hud->LoadNativeHUD(false, false);
    velisto::Post("NATIVE_HUD_LOADED");
    Frames(1);

    GainLevel();
    // The bank's 250 rounded up to its step of 100, paid once the HUD's chain has shown it.
    ASSERT_TRUE(RunUntil([&] { return Coins() == start + 600 + 300; })) << Coins() - start;
    Java().ForgetCalls();
    ASSERT_TRUE(RunUntil(saved)) << "the bank's share was never sent";
    Frames(2);
    EXPECT_EQ(Server().GetCoins(), start + 900);
    EXPECT_THAT(BalancesToldToThePage(Java()), testing::Contains(std::to_string(start + 900)));
}

/// An app whose factory has no level-up popup to give.
class WithoutLevelUpPopup : public WLGameDelegateLevelUpTest {
protected:
    struct Delegate : sunnyCove::SCCGameDelegate {
        Ref<TWPopupScreen> CreatePopupObject(const std::string& name, EngineDictionary* params) override {
            return name == "LevelUp" ? nullptr : SCCGameDelegate::CreatePopupObject(name, params);
        }
    };
    WithoutLevelUpPopup() : WLGameDelegateLevelUpTest(std::make_unique<Delegate>()) {}
};

TEST_F(WithoutLevelUpPopup, AFifthLevelIsPaidAtOnce) {
    const std::int64_t start = Coins();
    GainLevel();
    EXPECT_EQ(Coins(), start + 5000);
    Frames(60);
    EXPECT_EQ(Coins(), start + 5000);
}

/// A start on a record whose level is above the one last rewarded: a popup that was due went uncollected.
class UncollectedLevelReward : public WLGameDelegateLevelUpTest {
protected:
    void SetUp() override {
        WLGameDelegateLevelUpTest::SetUp();
        SetSheet("LevelData", R"([{"id": 1, "xp": 100, "reward": 0}, {"id": 4, "xp": 100, "reward": 400},
                                  {"id": 5, "xp": 100, "reward": 5000}, {"id": 6, "xp": 100, "reward": 600}])");
    }

    /// The game set up again on the record as a loading leaves it, so that the level manager has no level-up of its
    /// own, and back in the machine.
    void Start(long level, long rewardedLevel) {
        Record().SetUserLevel(level);
        Record().rewardedLevel = rewardedLevel;
        App().InitiliazeGame();
        Game().setCurrentMachineType(TWMachineCategory::Slots);
        SetActiveMachine("S_Outback");
    }

    /// Where a start's launch popups come.
    void InTheLobby() {
        Game().setCurrentMachineType(TWMachineCategory::None);
        App().setActiveMachine(nullptr);
    }

    static void LaunchPopups() { TWGame::GetInstance()->HandleEvent("GAME_LAUNCH_POPUPS"); }

    void CollectAndSettle() {
        Play("wait popup LevelUp\nwait frames 30\ntap CollectBtn");
        ASSERT_TRUE(RunUntil([] { return TWPopupManager::GetInstance()->PollIdleStatus(); }));
        Frames(2);
    }
};

TEST_F(UncollectedLevelReward, IsAnnouncedWithTheMachinesItsLevelsOpenedAsTheLevelUpWouldHaveBeen) {
    SetMachines(R"({"machine_identifier": "S_Four", "machine_levelRequired": 4},
                   {"machine_identifier": "S_Nine", "machine_levelRequired": 9})");
    struct Row {
        const char* what;
        long rewardedLevel;
        bool announced;
    };
    const Row kRows[] = {
        {"a level above the last rewarded one opened a machine", 3, true},
        {"the levels above the last rewarded one opened none", 4, false},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        Start(5, row.rewardedLevel);
        InTheLobby();
        App().OfferUncollectedLevelReward(row.rewardedLevel);
        Play("wait popup LevelUp\nwait frames 30\ntap CollectBtn");
        if (row.announced) Play("wait popup TWMachineUnlockPopup\ndismiss");
        ASSERT_TRUE(RunUntil([] { return TWPopupManager::GetInstance()->PollIdleStatus(); }));
        Frames(60);
        EXPECT_TRUE(TWPopupManager::GetInstance()->PollIdleStatus()) << "announced where nothing was opened";
        EXPECT_EQ(Record().rewardedLevel, 5);
    }
}

// "New Machine Unlocked!" comes only with a machine that it shows: a VIP machine at the new level, which the popup's
// lists leave out, opens none.
TEST_F(UncollectedLevelReward, IsAnnouncedOnlyWithAMachineThatTheUnlockPopupShows) {
    struct Row {
        const char* what;
        const char* machines;
        bool announced;
    };
    const Row kRows[] = {
        {"a machine for everyone at the new level",
         R"({"machine_identifier": "S_Five", "machine_levelRequired": 5},
            {"machine_identifier": "S_Nine", "machine_levelRequired": 9})",
         true},
        {"only a VIP machine at the new level",
         R"({"machine_identifier": "S_VipFive", "machine_levelRequired": 5, "machine_VIPTier": 2},
            {"machine_identifier": "S_Nine", "machine_levelRequired": 9})",
         false},
        {"a VIP machine beside one for everyone",
         R"({"machine_identifier": "S_VipFive", "machine_levelRequired": 5, "machine_VIPTier": 2},
            {"machine_identifier": "S_Five", "machine_levelRequired": 5})",
         true},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        SetMachines(row.machines);
        Start(5, 4);
        InTheLobby();
        App().OfferUncollectedLevelReward(4);
        Play("wait popup LevelUp\nwait frames 30\ntap CollectBtn");
        if (row.announced) Play("wait popup TWMachineUnlockPopup\ndismiss");
        ASSERT_TRUE(RunUntil([] { return TWPopupManager::GetInstance()->PollIdleStatus(); }));
        Frames(60);
        EXPECT_TRUE(TWPopupManager::GetInstance()->PollIdleStatus()) << "announced with no machine to show";
    }
}

TEST_F(UncollectedLevelReward, IsOfferedOnceAtTheFirstLaunchPopupsWithThePiggyBankAndItsCollectMarksIt) {
    Start(5, 3);
    Record().SetPiggyBankBonus(250);
    const std::int64_t start = Coins();
    LaunchPopups();
    LaunchPopups();
    Play("wait popup LevelUp\nwait frames 30");
    EXPECT_EQ(Coins(), start);
    EXPECT_EQ(Record().GetPiggyBankBonus(), 250) << "the bank was emptied before the collect";
    EXPECT_EQ(TWPopupManager::GetInstance()->GetPopupQueueSize(), 1);

    CollectAndSettle();
    // The bank's 250 rounded up to its step of 100.
    EXPECT_EQ(Coins(), start + 400 + 5000 + 300);
    EXPECT_EQ(Record().GetPiggyBankBonus(), 0);
    EXPECT_EQ(Record().rewardedLevel, 5);

    // What the next start looks at.
    App().OfferUncollectedLevelReward(static_cast<long>(Record().rewardedLevel));
    Frames(60);
    EXPECT_TRUE(TWPopupManager::GetInstance()->PollIdleStatus());
    EXPECT_EQ(Coins(), start + 5700);
}

TEST_F(UncollectedLevelReward, IsNotOfferedWhereNothingIsOwed) {
    struct Row {
        const char* what;
        long level;
        long rewardedLevel;
        bool levelUpOfThisRun;
    };
    const Row kRows[] = {
        {"the level's reward collected", 5, 5, false},
        {"a new player, whose record has never saved the rewarded level", 1, 0, false},
        {"a level-up of this run that its own event will pay", 4, 4, true},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        Start(row.level, row.rewardedLevel);
        if (row.levelUpOfThisRun) ASSERT_TRUE(levels.UpdateXP(100));
        const std::int64_t start = Coins();
        App().OfferUncollectedLevelReward(row.rewardedLevel);
        Frames(60);
        EXPECT_TRUE(TWPopupManager::GetInstance()->PollIdleStatus());
        EXPECT_EQ(Coins(), start);
    }
}

TEST_F(UncollectedLevelReward, IsNotOfferedForALevelPaidAtOnce) {
    Start(5, 5);
    const std::int64_t start = Coins();
    GainLevel();
    EXPECT_EQ(Coins(), start + 600);
    EXPECT_EQ(Record().rewardedLevel, 6);
    App().OfferUncollectedLevelReward(static_cast<long>(Record().rewardedLevel));
    Frames(60);
    EXPECT_EQ(Coins(), start + 600) << "a level paid at once was paid again";
}

} // namespace
