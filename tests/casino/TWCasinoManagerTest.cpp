/*
 * Drives the casino manager between a mocked casino and a bare HUD, checking what reaches each of
 * them. The manager is a singleton, so the fixture hands it a new HUD for each test and purges it
 * afterwards, while a test that needs a casino sets the mock itself.
 */
#include "casino/TWCasinoManager.h"

#include "casino/TWCasinoHUD.h"
#include "engine/base/EngineArray.h"
#include "engine/base/EngineString.h"
#include "foundation/VLSNotificationCenter.h"
#include "tests/support/MockCasino.h"
#include "ui/widgets/TWButton.h"

namespace {

using namespace tarnwick;
using testing::Return;

// Brings the inherited level and experience fields into public reach so that the tests can read
// them.
struct PlainHud : TWCasinoHUD {
    PlainHud() : TWCasinoHUD(1000, 50, 0, 3) {}
    void Purge() override {}
    using TWCasinoHUD::levelInHUD;
    using TWCasinoHUD::xpInHUD;
};

class TWCasinoManagerTest : public testing::Test {
protected:
    TWCasinoManagerTest() { manager.setHUD(hud); }
    // This body runs before the members are destroyed, so the manager is purged while the mock and
    // the HUD still exist.
    ~TWCasinoManagerTest() override { TWCasinoManager::Purge(); }

    TWCasinoManager& manager = *TWCasinoManager::GetInstance();
    testing::NiceMock<test::MockCasino> casino;
    Ref<PlainHud> hud = MakeRef<PlainHud>();
};

TEST_F(TWCasinoManagerTest, WithoutACasinoNothingIsCreditedOrBoosted) {
    // With no casino set the factor is not kept, so the boost stays inactive even though 5 would
    // otherwise start one.
    manager.SetXPMultiplierFactor(5);
    manager.AddPrimaryCurrency(500);
    EXPECT_FALSE(manager.getIsXPBoostActive());
    EXPECT_EQ(hud->GetPrimaryCurrencyInHUD(), 0);
}

TEST_F(TWCasinoManagerTest, TheBoostMultipliesWhatGoesInAndTheHudShowsWhatTheCasinoHolds) {
    manager.SetCasinoInterface(&casino);
    ON_CALL(casino, GetXP).WillByDefault(Return(777));
    EXPECT_CALL(casino, AddXP(30));
    EXPECT_CALL(casino, AddXPForCoinAmount(1500));
    // Tripling INT64_MAX would overflow. The expected value is the largest multiple of 3 that
    // fits: INT64_MAX leaves a remainder of 1 when divided by 3.
    EXPECT_CALL(casino, AddXPForCoinAmount(INT64_MAX - 1));
    manager.SetXPMultiplierFactor(3);
    manager.AddXP(10);
    manager.AddXPForCoinAmount(500);
    manager.AddXPForCoinAmount(INT64_MAX);
    manager.SetCurrentLevel(12);
    // The HUD shows the casino's 777, not the 10 passed in or the boosted 30.
    EXPECT_EQ(hud->xpInHUD, 777);
    EXPECT_EQ(hud->levelInHUD, 12);

    // Factors below 1 are raised to 1, so 1, 0 and -4 all reach the casino as 1, which counts as
    // no boost.
    EXPECT_CALL(casino, SetXPMultiplierFactor(1)).Times(3);
    for (const int factor : {1, 0, -4}) manager.SetXPMultiplierFactor(factor);
    EXPECT_FALSE(manager.getIsXPBoostActive());
}

TEST_F(TWCasinoManagerTest, NativeButtonsReachTheCasinoAndSlotDetailsDoNot) {
    manager.SetCasinoInterface(&casino);
    EXPECT_CALL(casino, TriggerHUDBtnActions("BackButton"));
    EXPECT_CALL(casino, TriggerMachineEventSlotButtonAction(SlotButtonType::MaxBet, "S_1", 5000, ""));
    velisto::Post("kNativeAndroidButtonHit", EngineString::Create("BackButton"));
    // Delivers the posted notification now, so that the button's name reaches the casino within
    // the test.
    velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    manager.TriggerMachineEventSlotButtonAction(SlotButtonType::MaxBet, "S_1", 5000, "details");
}

TEST_F(TWCasinoManagerTest, TheHudSwitchesAllButtonsButTheListedOnes) {
    const auto listed = MakeRef<TWButton>();
    const auto other = MakeRef<TWButton>();
    for (TWButton* button : {listed, other}) hud->AddToInteractiveList(button);
    // The text entry shows that an exception which is not a button does no harm.
    EngineArray* exceptions = EngineArray::Create({EngineString::Create("no button"), listed});
    const auto disabled = [&] { return std::pair(listed->IsDisabled(), other->IsDisabled()); };

    hud->DisableAllButtonsExcept(exceptions);
    EXPECT_EQ(disabled(), std::pair(false, true));
    // Exceptions get the opposite state instead of keeping their own: the listed button, enabled
    // until now, ends up disabled.
    hud->EnableAllButtonsExcept(exceptions);
    EXPECT_EQ(disabled(), std::pair(true, false));
    hud->setIsHudVisible(false);
    EXPECT_EQ(disabled(), std::pair(true, true));
}

} // namespace
