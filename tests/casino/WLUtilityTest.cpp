/*
 * Checks the utility's helpers outside betting: time texts, unlock bits, texture counts, popups,
 * feature reveals and a migration of statistics. Most tests put sheets and record fields in place,
 * call the utility or deliver a notification, and then read the result back from the record, the
 * screen manager or the overlay. The record's flags decide what is revealed next, so tests that
 * reveal something reset them first.
 */
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "net/rpc/JSONRPCClient.h"
#include "tests/support/UtilityTest.h"
#include "ui/animation/CurtainRaiserAnimationView.h"

using namespace velisto;
using namespace whitelabel;

namespace {

using WLUtilityTest = test::UtilityTest;

// Looks the curtain up in the overlay by its id and returns the feature named in its model, or an
// empty string when no curtain is up.
std::string RevealedFeature() {
    auto* curtain = dynamic_cast<tarnwick::CurtainRaiserAnimationView*>(
        VLSScreenManager::GetInstance()->GetOverlay()->GetUpdatable("CurtainRaiser"));
    return curtain ? curtain->GetModel<tarnwick::CurtainRaiserAnimationModel>()->getFeatureUnlocked() : "";
}

TEST(WLUtilityTimeTest, DurationsShowDaysOnlyWhenThereAreAny) {
    EXPECT_EQ(WLUtility::FormatTimeForEpoch(59), "00:00:59");
    EXPECT_EQ(WLUtility::FormatTimeForEpoch(86400), "1D:00:00:00");
    EXPECT_EQ(WLUtility::FormatTimeForEpoch(172799), "1D:23:59:59");
}

TEST_F(WLUtilityTest, UnlockBitsLiveInWordsOfThirtyTwo) {
    // The dictionary is fetched before the bits are set, so the changes must land in this same
    // object.
    const EngineDictionary* words = Record().GetSlotMachineLockData();
    for (int index : {31, 0, 33, -1}) Utility().SetMachineUnlockForMachine(index);

    // Index 31 sets the top bit of word 0 and index 0 its lowest: 2147483648 + 1. Index 33 is bit
    // 1 of word 1, which gives 2, and -1 leaves no trace.
    EXPECT_EQ(tree::Text(words, "0"), "2147483649");
    EXPECT_EQ(tree::Text(words, "1"), "2");
    EXPECT_TRUE(Utility().GetMachineUnlockForMachine(31));
    for (int index : {-1, 1, 32, 200}) EXPECT_FALSE(Utility().GetMachineUnlockForMachine(index)) << index;
    // Index 200 falls in word 6, since 200 / 32 is 6, and asking for it has set no bit there.
    EXPECT_EQ(tree::Text(words, "6"), "0");
}

TEST_F(WLUtilityTest, CountsTheSheetsBesideADownloadedLayout) {
    // The folder has the layout's own name, which must not be cut out of the path.
    const std::filesystem::path folder = Documents() / "lobby";
    // Sheets count from 00 up to the first gap, under any of the three extensions: 00, 01 and 02
    // make 3, and 04 is not reached because 03 is missing. The file with no name before its number
    // would match a layout whose screen name could not be read, yet the broken layout must still
    // give 0.
    for (const char* sheet : {"Art_00-hd.png", "Art_01-hd.jpg", "Art_02-hd.jpeg", "Art_04-hd.png", "_00-hd.png"}) {
        test::WriteFile(folder / sheet, "x");
    }
    test::WriteFile(folder / "lobby_layout_iPhone5.json", R"({"screenName": "Art"})");
    test::WriteFile(folder / "broken_layout_iPhone5.json", "{");

    EXPECT_EQ(Utility().GetTextureCountForLayout(folder / "lobby"), 3u);
    EXPECT_EQ(Utility().GetTextureCountForLayout(folder / "broken"), 0u);
    EXPECT_EQ(Utility().GetTextureCountForLayout(folder / "absent"), 0u);
}

TEST_F(WLUtilityTest, ForcedReloadCountsOnlyAfterLoading) {
    for (bool loaded : {false, true}) {
        Game().setGameLoadingCompleted(loaded);
        Deliver(kForceReloadNotification);
        EXPECT_EQ(Utility().getForceReloadFlag(), loaded);
    }
}

TEST_F(WLUtilityTest, DummyPopupCoversTheScreenUntilRemoved) {
    const VLSScreenManager* screens = VLSScreenManager::GetInstance();
    const int before = screens->GetScreenCount();
    Utility().AddDummyPopup(1);
    Frames(40);
    EXPECT_EQ(screens->GetScreenCount(), before + 1);

    Utility().RemoveDummyPopup();
    // The second call has nothing left to remove and must not take another screen down with it.
    Utility().RemoveDummyPopup();
    Frames(20);
    EXPECT_EQ(screens->GetScreenCount(), before);
}

TEST_F(WLUtilityTest, PurchaseRevealsBothFeaturesAtOnceThenOffersTheSubscription) {
    SetSheet("mobileDefaults", R"([{"activateLoyaltyMall": true}])");
    Record().isVipSurfacingShown = Record().isLoyaltyEligiblePopupShown = false;
    Record().isSubscriptionAfterFirstPurchaseShown = false;
    Record().triggerVipSurfacing = true;

    Utility().HandleSurfacingAfterPurchase();
    EXPECT_EQ(RevealedFeature(), "VipLMBothUnlock");
    EXPECT_TRUE(Record().isVipSurfacingShown && Record().isLoyaltyEligiblePopupShown);
    // The trigger is cleared in the saved defaults as well as in the record; the fallback of true
    // makes a key that was not saved fail the check.
    EXPECT_FALSE(Record().triggerVipSurfacing || UserDefaults().getBool("triggerVipSurfacing", true));
    EXPECT_FALSE(Record().isSubscriptionAfterFirstPurchaseShown);

    // With the trigger now spent, resetting the flag does not bring the VIP reveal back, and the
    // second pass moves on to the subscription offer.
    Record().isVipSurfacingShown = false;
    Deliver("TRIGGER_SURFACING_AFTER_PURCHASE");
    EXPECT_FALSE(Record().isVipSurfacingShown);
    EXPECT_TRUE(Record().isSubscriptionAfterFirstPurchaseShown);
}

TEST_F(WLUtilityTest, LoungeRevealNeedsTheLevelAndAnOpenLounge) {
    Record().level = 5;
    Record().isGpSurfacingShown = false;
    SetSheet("mobileDefaults", "[{}]");
    // An empty sheet counts as a closed lounge, and level 5 is enough for an unlock level of 5.
    const std::pair<const char*, bool> kCases[] = {{R"([{"unlockLevel": 6}])", false},
                                                   {R"([{"disableGoldParlor": true}])", false},
                                                   {R"([{"maintenanceMode": true}])", false},
                                                   {"[]", false},
                                                   {R"([{"unlockLevel": 5}])", true}};
    for (const auto& [rows, expected] : kCases) {
        SetSheet("goldParlorDefaults", rows);
        EXPECT_EQ(WLUtility::GetInstance()->CheckGpSurfacingCanBeShown(), expected) << rows;
    }
    // The lounge sheet still holds the last case, which passed, so the app's own switch is what
    // turns the answer to false.
    SetSheet("mobileDefaults", R"([{"disableGpSurfacing": true}])");
    EXPECT_FALSE(WLUtility::GetInstance()->CheckGpSurfacingCanBeShown());
}

TEST_F(WLUtilityTest, MigrationCopiesOnlyTheProvidersSpinCounts) {
    // S_A has both the matching type and a count. S_B has a count but another type, and S_C has
    // the type but no count, so neither gets an entry.
    GameData().setMachineData(Tree(R"({"MachineConfig": {"machine": [
        {"machine_identifier": "S_A", "machine_jsGameType": 3}, {"machine_identifier": "S_B", "machine_jsGameType": 2},
        {"machine_identifier": "S_C", "machine_jsGameType": 3}]}})"));
    Record().UpdateParameterDict(Tree(R"({"aristocratStats": {"S_A": "12", "S_B": "7"}})"));

    Utility().HandleAristocratStatsMigration();
    const EngineDictionary* spins = tree::Dictionary(Record().slotsStats, "slotmachine_spins");
    EXPECT_EQ(tree::Count(spins), 1);
    EXPECT_EQ(tree::Int(spins, "S_A"), 12);
}

} // namespace
