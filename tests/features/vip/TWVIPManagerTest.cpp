/*
 * Runs the VIP manager against a development server and checks what status points, tiers and
 * bonuses come out of level-ups, events and purchases. The main fixture puts small sheets on the
 * server, loads the game and starts the manager, whose notifications it records in its own
 * members, so the record outlasts a reload. A test that reloads has to call Start again before it
 * looks at the status. A second fixture leaves the sheets alone and compares the purchase benefits
 * with the packs of the store.
 */
#include "features/vip/TWVIPManager.h"

#include "data/config/TWGameDataManager.h"
#include "display/screens/VLSScreenManager.h"
#include "features/vip/VIPPopups.h"
#include "features/vip/VipUnlock.h"
#include "foundation/NumberBox.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "server/DevServer.h"
#include "tests/support/GameCoreTest.h"
#include "ui/popups/TWPopupManager.h"

#include <map>

namespace {

using namespace tarnwick;

class VIPTest : public test::GameCoreTest, public virtual CallbackTarget {
protected:
    VIPTest() {
        // A guest earns 40 status and 3 reward points a level. The row of tier 1 names no level-up
        // points, so further level-ups there leave the total as it is. Its fractions are powers of
        // two, which floats hold exactly, so tests can compare factors with EXPECT_EQ.
        SetServerSheet("vipData", R"([
            {"tier": 0, "tierName": "Guest", "pointsRequired": 0, "statusPointsForLevelUp": 40, "rewardPointsForLevelUp": 3},
            {"tier": 1, "tierName": "Blue", "pointsRequired": 100, "additionalBonusForLevelUp": 0.25,
             "additionalCoinsOnPurchase": 0.125, "additionalStatusPointsOnPurchase": 0.5,
             "extraStatusPointAwards": {"fbLogin": 30}},
            {"tier": 2, "tierName": "Bronze", "pointsRequired": 500}])");
        SetServerSheet("vipPurchaseBenefits", R"([{"id": "pack", "firstPurchaseStatusPoints": 80,
            "recurringPurchaseStatusPoints": 20, "firstPurchaseRewardPoints": 8, "recurringPurchaseRewardPoints": 2}])");
        Load();
        Start();
    }

    /// As the app does at the end of every loading.
    void Start() {
        EXPECT_TRUE(RunUntilScreen("main_lobby"));
        // The observers are in place before the manager is initialised, because its first fetch
        // ends in one of these notifications.
        velisto::Observe(TWVIPManager::kTierUpdated, this, &VIPTest::OnTierUpdated);
        velisto::Observe(TWVIPManager::GetVIPStatusSuccess(), this, &VIPTest::OnFetched);
        velisto::Observe(TWVIPManager::GetVIPStatusFailed(), this, &VIPTest::OnFailed);
        const TWGameDataManager* data = TWGameDataManager::GetInstance();
        vip.InitializeVIPManager(data->getSheetData("vipData"), data->getSheetData("vipPurchaseBenefits"));
        AwaitFetch();
    }

    void AwaitFetch() {
        // Cleared after the call that began the fetch, so the answer has to come in a later frame:
        // one that came within the call would be wiped here and the wait would fail. Without the
        // clearing, the outcome of an earlier fetch would end the wait at once.
        outcome.clear();
        EXPECT_TRUE(RunUntil([&] { return !outcome.empty(); }));
    }

    void ReachFirstTier() {
        // The last argument counts the levels gained: 3 * 40 = 120 points, past the 100 of tier 1.
        vip.GetBonusDataForLevelUp(4, 0, 3);
        AwaitFetch();
    }

    void OnTierUpdated(NumberBox<int>* tier) { tiersAnnounced.push_back(tier->getValue()); }
    void OnFetched() { outcome = "fetched"; }
    void OnFailed() { outcome = "failed"; }

    // Bound before the constructor's body runs and still used after a reload, so the instance has
    // to stay the same object for the whole test.
    TWVIPManager& vip = *TWVIPManager::GetInstance();
    std::vector<int> tiersAnnounced;
    std::string outcome;
};

TEST_F(VIPTest, ATierIsAnnouncedWhenReachedAndNotAtTheNextStart) {
    vip.GetBonusDataForLevelUp(2, 0, 1);
    vip.GetBonusDataForLevelUp(4, 0, 2);
    // One level and then two give 40 + 80 = 120. The points are expected at once, with no frame
    // run in between, while the tier's announcement is waited for.
    EXPECT_EQ(vip.GetVIPStatus().statusPoints, 120);
    ASSERT_TRUE(RunUntil([&] { return !tiersAnnounced.empty(); }));
    EXPECT_EQ(vip.GetVIPStatus().rewardPoints, 9);

    Reload();
    Start();
    EXPECT_EQ(vip.GetVIPStatus().statusPoints, 120);
    // Progress counts from zero and not from the current tier's threshold: 120 of 500 is 0.24,
    // where 20 of 400 would be 0.05.
    EXPECT_FLOAT_EQ(vip.GetProgressToNextTier(), 0.24f);
    // The list is kept over the reload, so an announcement at the second start would show as a
    // second 1.
    EXPECT_THAT(tiersAnnounced, testing::ElementsAre(1));
}

TEST_F(VIPTest, AFailingFetchEndsOnTheStoredTier) {
    ReachFirstTier();
    for (const server::Fault fault : {server::Fault::Fail, server::Fault::WrongShape}) {
        // Tier 1 was reached before the reload, so a fetch that fell back to guest would show as
        // tier 0.
        Server().AddFault(fault, "Vip.getStatus");
        Reload();
        Start();
        EXPECT_EQ(outcome, "failed");
        EXPECT_EQ(vip.GetCurrentVIPTier(), 1);
    }
}

// A level-up's report that fails, is answered with nothing booked or loses its reply is sent again as it was: the
// server books its points once, and the tier that they reach is announced.
TEST_F(VIPTest, ALevelUpsPointsAreBookedOnceWhateverBefallsItsReport) {
    for (const server::Fault fault : {server::Fault::Fail, server::Fault::WrongShape, server::Fault::Lose}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // The rounds end on 40, 80 and 120 points, so each still earns the guest's 40 and only the
        // last one reaches tier 1.
        const std::int64_t before = vip.GetVIPStatus().statusPoints;
        // Two faults are fewer than the four sendings that a report gets in one run, so a resend
        // gets through before the reload.
        Server().AddFault(fault, "User.setVIPLevelUpStatusPoints", 2);
        vip.GetBonusDataForLevelUp(2, 0, 1);
        AwaitFetch();
        Reload();
        Start();
        EXPECT_EQ(vip.GetVIPStatus().statusPoints, before + 40);
    }
    EXPECT_EQ(vip.GetCurrentVIPTier(), 1);
    EXPECT_THAT(tiersAnnounced, testing::ElementsAre(1));
}

// A report that fails on every resend, or whose replies are all lost after the server booked it, stays on the device
// with its points on their way; the next start sends it again as it was, and the server books its points once.
TEST_F(VIPTest, AReportThatFailsOnEveryResendIsBookedOnceAtTheNextStart) {
    for (const server::Fault fault : {server::Fault::Fail, server::Fault::WrongShape, server::Fault::Lose}) {
        SCOPED_TRACE(static_cast<int>(fault));
        const std::int64_t before = vip.GetVIPStatus().statusPoints;
        // Requests add up over the rounds, so each round counts from its own start.
        const int sent = Server().CountRequests("User.setVIPLevelUpStatusPoints");
        Server().AddFault(fault, "User.setVIPLevelUpStatusPoints", 4);
        vip.GetBonusDataForLevelUp(2, 0, 1);
        EXPECT_TRUE(RunUntil([&] { return Server().CountRequests("User.setVIPLevelUpStatusPoints") == sent + 4; }));
        // The four faults have used up the report's sendings; these further frames show that no
        // fifth follows in the same run.
        Frames(120);
        EXPECT_EQ(Server().CountRequests("User.setVIPLevelUpStatusPoints"), sent + 4);
        EXPECT_TRUE(vip.HasPointsOnTheirWay());

        Reload();
        Start();
        EXPECT_TRUE(RunUntil([&] { return !vip.HasPointsOnTheirWay(); }));
        EXPECT_EQ(vip.GetVIPStatus().statusPoints, before + 40);
        // The second start shows that the report is gone once it is booked: booked again, it would
        // raise the total to before + 80.
        Reload();
        Start();
        EXPECT_EQ(vip.GetVIPStatus().statusPoints, before + 40);
        EXPECT_FALSE(vip.HasPointsOnTheirWay());
    }
    EXPECT_EQ(vip.GetCurrentVIPTier(), 1);
}

TEST_F(VIPTest, BonusesFollowTheTier) {
    ReachFirstTier();
    // This level-up adds no points at tier 1, so the total stays 120; the event then adds its 30
    // twice, which makes 180.
    EXPECT_EQ(vip.GetBonusDataForLevelUp(5, 1000, 1).factor, 0.25f);
    vip.GetBonusDataForEvent("fbLogin", 0, 2);
    Frames(60);
    EXPECT_EQ(vip.GetVIPStatus().statusPoints, 180);

    EXPECT_EQ(vip.GetPurchaseRewardsForPack("pack", true), std::pair(80, 8));
    // Neither a revalidated purchase nor an unknown pack adds points, so the total stays 180. The
    // unknown pack gets no coin factor either, although the tier's is 0.125.
    EXPECT_EQ(vip.GetBonusDataForRevalidationPurchaseOf("pack", 0, false).factor, 0.125f);
    EXPECT_EQ(vip.GetBonusDataForPurchaseOf("unknown", 0, false).factor, 0);
    EXPECT_EQ(vip.GetVIPStatus().statusPoints, 180);
    // A repeated purchase is worth 20 points and the tier adds half as much again: 180 + 30 = 210.
    // A first purchase would have added 80 + 40.
    vip.GetBonusDataForPurchaseOf("pack", 0, false);
    EXPECT_EQ(vip.GetVIPStatus().statusPoints, 210);
}

TEST_F(VIPTest, WithoutSheetsTheStatusIsStillFetchedAndPopupsStillOpen) {
    // Initialising again without sheets also drops the data of the first start, so the popup below
    // has to open with no tier data behind it.
    vip.InitializeVIPManager(nullptr, nullptr);
    AwaitFetch();
    EXPECT_EQ(vip.getVIPGameDataVO(), nullptr);
    EXPECT_EQ(vip.GetBonusDataForLevelUp(2, 100, 1).factor, 0);
    TWPopupManager::GetInstance()->AddPopup(MakeRef<sunnyCove::VIPBenefitsPopup>());
    Play("wait popup VIPBenefitsPopup\ntap CloseBtn\nwait frames 60\nexpect popup none");
}

TEST_F(VIPTest, TheUnlockChainEndsTheRevealByItself) {
    ReachFirstTier();
    // The flag is set by hand and the script sends no tap, so the screens have to clear it in
    // their own course.
    Game().setFeatureRevealInProgress(true);
    velisto::VLSScreenManager::GetInstance()->AddScreen(MakeRef<VipUnlock>());
    Play("wait screen UnlockedBenifits\nwait frames 60");
    Shot("vip_benefits_unlocked");
    EXPECT_TRUE(RunUntil([] { return !Game().getFeatureRevealInProgress(); }));
}

/// With the game's own sheets, as every player gets them.
class ShippedVIPTest : public test::GameCoreTest {
protected:
    ShippedVIPTest() {
        Load();
        EXPECT_TRUE(RunUntilScreen("main_lobby"));
    }
};

TEST_F(ShippedVIPTest, EveryPurchaseBenefitIsKeyedByAPackThatTheStoreSellsAtItsPrice) {
    const TWGameDataManager* data = TWGameDataManager::GetInstance();
    std::map<std::string, double> storePrices;
    for (const Ref<EngineObject>& pack : tree::Children(data->getSheetData("inAppPurchase"))) {
        storePrices[tree::Text(pack, "id")] = tree::Real(pack, "price");
    }
    TWVIPManager& vip = *TWVIPManager::GetInstance();
    vip.InitializeVIPManager(data->getSheetData("vipData"), data->getSheetData("vipPurchaseBenefits"));
    const std::vector<Ref<EngineObject>> benefits = tree::Children(data->getSheetData("vipPurchaseBenefits"));
    // With no rows the loop below would pass without checking anything.
    ASSERT_FALSE(benefits.empty());
    for (const Ref<EngineObject>& benefit : benefits) {
        const std::string id = tree::Text(benefit, "id");
        // Asserted before the lookup, because operator[] would add a missing id with a price of 0.
        ASSERT_TRUE(storePrices.contains(id)) << id;
        EXPECT_EQ(storePrices[id], tree::Real(benefit, "price")) << id;
        EXPECT_EQ(vip.GetPurchaseRewardsForPack(id, true), std::pair(tree::Int(benefit, "firstPurchaseStatusPoints"),
                                                                     tree::Int(benefit, "firstPurchaseRewardPoints")));
    }
    // The first pack of the coin store, as its rows and the sales name it.
    EXPECT_EQ(vip.GetPurchaseRewardsForPack("coin_pack_1", false), std::pair(40, 10));
    Frames(30);
}

} // namespace
