#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "casino/app/SCCGameDelegate.h"
#include "core/TWGame.h"
#include "core/TWMachineCategory.h"
#include "data/player/TWUserData.h"
#include "features/levels/TWLevelManager.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWPopupManager.h"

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

} // namespace
