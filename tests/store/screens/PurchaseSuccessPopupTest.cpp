/*
 * Checks the popup that confirms a purchase at two levels. The first fixture shows the popup
 * alone, steps it by frames and counts the "PURCHASE_SUCCESS" notifications that it sends: a coin
 * purchase announces itself and closes after a delay, a power-up purchase closes at once and
 * announces nothing. The later fixtures start the whole app, one to let the player's tier arrive
 * from the server, the other to read the messages that reach an open machine page. Objects are
 * looked up by their layout names, so one popup has to be gone before the next is examined.
 */
#include "store/screens/PurchaseSuccessPopup.h"

#include "core/TWMachineCategory.h"
#include "display/screens/DisplayInspector.h"
#include "display/sprites/VLSBasicObject.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/loaders/MachineLoader.h"
#include "host/views/WebGameView.h"
#include "server/DevServer.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/PopupTest.h"
#include "ui/popups/TWPopupManager.h"

#include <algorithm>

using sunnyCove::PurchaseSuccessPopup;

namespace {

class PurchaseSuccessPopupTest : public test::PopupTest, public CallbackTarget {
protected:
    // The registration carries this fixture's pointer, so the destructor has to remove it, or a
    // later announcement could reach an object that is gone.
    PurchaseSuccessPopupTest() { velisto::Observe("PURCHASE_SUCCESS", this, &PurchaseSuccessPopupTest::Count); }
    ~PurchaseSuccessPopupTest() override { velisto::StopObserving("PURCHASE_SUCCESS", this); }
    void Count() { ++announced; }

    // Builds a coin purchase worth 150 reward points. With base and total both 20,000 there is
    // nothing to count up and Continue works at once; 40,000 against 50,000 for tier 2 makes the
    // value climb first.
    static Ref<PurchaseSuccessPopup> Coins(int tier, std::int64_t base, std::int64_t total) {
        return MakeRef<PurchaseSuccessPopup>(base, 0, 0, tarnwick::VIPStatus{tier, 0, 0}, total, 150, true, true, false,
                                             false, false);
    }

    int announced = 0;
};

TEST_F(PurchaseSuccessPopupTest, ContinueAnnouncesThePurchaseOnceAndClosesAfterTheCountdown) {
    Ref<PurchaseSuccessPopup> popup = Coins(0, 20000, 20000);
    Show(popup);
    EXPECT_EQ(LabelText("Value"), "20,000");
    EXPECT_EQ(LabelText("RewardsValue"), "150");
    EXPECT_FALSE(IsShown("PowerupsAdded"));
    popup->HandleBackButton();
    Frames(10);
    // Pressed again while the popup waits to close: nothing more is announced or restarted.
    popup->HandleBackButton();
    Frames(2);
    EXPECT_EQ(announced, 1);
    // Together with the 12 frames already run this passes the delay counted from the first press.
    // The announcements are read again afterwards, because closing must not send a second one.
    Frames(PurchaseSuccessPopup::kCloseDelay);
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(announced, 1);
}

TEST_F(PurchaseSuccessPopupTest, AVipPlayerSeesTheBaseAmountCountUpAndCannotContinueMeanwhile) {
    Ref<PurchaseSuccessPopup> popup = Coins(2, 40000, 50000);
    Show(popup);
    EXPECT_EQ(LabelText("Value"), "40,000");
    popup->HandleBackButton();
    Frames(2);
    EXPECT_EQ(announced, 0);
    // Covers the pause before the count, the count itself and five spare frames. The back key
    // pressed during this time has announced nothing; the one after it does.
    Frames(PurchaseSuccessPopup::kCountUpDelay + PurchaseSuccessPopup::kCountUpLength + 5);
    EXPECT_EQ(LabelText("Value"), "50,000");
    popup->HandleBackButton();
    Frames(2);
    EXPECT_EQ(announced, 1);
}

TEST_F(PurchaseSuccessPopupTest, APackBoughtWithCoinsShowsOnlyItsCountAndNoRewardPoints) {
    // The short constructor takes no VIP status or reward points; the 3 is the number of items.
    // Display type 1 is the power-up layout, in which the coin line is hidden.
    Ref<PurchaseSuccessPopup> popup = MakeRef<PurchaseSuccessPopup>(0, 3, 0, false, true);
    Show(popup);
    EXPECT_EQ(popup->getDisplayType(), 1);
    EXPECT_EQ(LabelText("Value"), "3");
    for (const char* hidden : {"CoinsAdded", "PowerupsIcon", "RewardsCaption", "RewardsValue"})
        EXPECT_FALSE(IsShown(hidden)) << hidden;
    // With no picture beside it the count stands in the middle of the card, its line under it.
    const auto card = velisto::DisplayInspector::Find("BG");
    const auto count = velisto::DisplayInspector::Find("Value");
    const auto line = velisto::DisplayInspector::Find("PowerupsAdded");
    ASSERT_TRUE(card && count && line);
    EXPECT_TRUE(line->shown);
    EXPECT_NEAR(count->center.x, card->center.x, 0.5f);
    EXPECT_NEAR(line->center.x, card->center.x, 0.5f);
    // Screen y grows upwards here, so the smaller centre is the lower one.
    EXPECT_LT(line->center.y, count->center.y);
    popup->HandleBackButton();
    // No frame runs between the key and this check: unlike a coin purchase, this one closes
    // without a countdown.
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(announced, 0);
}

// The long constructor with zero coins and three items also ends in display type 1, but the count
// then stands in "PowerupValue", not in "Value" as for a pack bought with coins.
TEST_F(PurchaseSuccessPopupTest, APowerUpPurchaseShowsTheCountAndClosesAtOnce) {
    Ref<PurchaseSuccessPopup> popup =
        MakeRef<PurchaseSuccessPopup>(0, 3, 0, tarnwick::VIPStatus{}, 0, 0, true, false, false, false, false);
    Show(popup);
    EXPECT_EQ(popup->getDisplayType(), 1);
    EXPECT_EQ(LabelText("PowerupValue"), "3");
    EXPECT_FALSE(IsShown("CoinsAdded"));
    popup->HandleBackButton();
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(announced, 0);
}

/// The tier badge of the success popup: still, on the picture of the player's tier, centred where the layout puts it.
void ExpectTierBadge(int frame) {
    const auto badge = velisto::DisplayInspector::Find("VipStatus");
    // A failed assertion here leaves just this helper, which must return void for it; the calling
    // test runs on with the failure recorded.
    ASSERT_TRUE(badge && badge->drawable && badge->shown);
    const auto* sprite = dynamic_cast<velisto::VLSBasicObject*>(badge->drawable);
    ASSERT_NE(sprite, nullptr);
    // Frames count from zero while tiers count from one: tier 1 is frame 0 and tier 3 is frame 2.
    EXPECT_EQ(sprite->GetFrame(), frame);
    EXPECT_FALSE(sprite->IsAnimated());
    EXPECT_NEAR(sprite->GetCenterX(), 172, 0.5f);
    EXPECT_NEAR(sprite->GetCenterY(), 126, 0.5f);
}

TEST_F(PurchaseSuccessPopupTest, OnlyAVipPlayerGetsTheBadgeOfTheTierAndTheVipPictures) {
    // Tiers 0 and 1 lie on either side of the boundary: the VIP pictures need a tier above zero,
    // and "NoVIP" takes their place at zero.
    for (const int tier : {0, 1}) {
        Ref<PurchaseSuccessPopup> popup = Coins(tier, 20000, 20000);
        Show(popup);
        for (const char* vipOnly : {"VIPBg", "YourStatus", "VipStatus"})
            EXPECT_EQ(IsShown(vipOnly), tier > 0) << tier << " " << vipOnly;
        EXPECT_EQ(IsShown("NoVIP"), tier == 0) << tier;
        if (tier > 0) ExpectTierBadge(0);
        popup->ClosePopUp();
        EXPECT_FALSE(PopupStaysOpen());
    }
}

/// A player of the third tier.
class VipPurchaseSuccessTest : public test::AppGameTest {
protected:
    void SetUp() override {
        // The answer is set before the base set-up, so that it is in place by the time the app
        // asks for the status.
        Server().Answer("Vip.getStatus", R"({"data": {"tier": 3, "statusPoints": 1500, "rewardPoints": 0}})");
        AppGameTest::SetUp();
    }
};

TEST_F(VipPurchaseSuccessTest, TheBadgeShowsThePictureOfThePlayersTier) {
    Play("wait screen main_lobby\ndismiss");
    // The popup below is given no tier, so the manager has to know it before the popup is made.
    ASSERT_TRUE(RunUntil([] { return tarnwick::TWVIPManager::GetInstance()->GetCurrentVIPTier() == 3; }));
    tarnwick::TWPopupManager::GetInstance()->AddPopup(MakeRef<PurchaseSuccessPopup>(0, 3, 0, false, true), true);
    Play("wait popup PurchaseSuccessPopup\nwait frames 30");
    ExpectTierBadge(2);
    // The invitation may be missing from the layout or merely hidden; both count as not shown.
    const auto invitation = velisto::DisplayInspector::Find("NoVIP");
    EXPECT_FALSE(invitation && invitation->drawable && invitation->shown);
}

/// A slot machine of the package open on its page, over which a purchase is confirmed.
class PurchaseOverAGameTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        whitelabel::MachineLoader::getInstance()->LoadMachine(tarnwick::TWMachineCategory::Slots, "S_CoralQueen", false,
                                                              false, "lobby");
        ASSERT_TRUE(RunUntil([&] { return View().Exists(); }));
        // The test reports the machine as loaded itself, and does so after the page exists,
        // because the messages are read from that page.
        whitelabel::MachineLoader::getInstance()->HandleMachineEvent(Tree(R"({"event": "machine_loaded"})"));
    }

    host::WebGameView& View() { return *Host().Find<host::WebGameView>(); }
    // Counts the messages containing the text among those the page has recorded. The record keeps
    // growing, so the test compares with an earlier count.
    int Delivered(const std::string& part) {
        return static_cast<int>(std::ranges::count_if(View().GetDelivered(), [&](const std::string& message) {
            return message.find(part) != std::string::npos;
        }));
    }

    /// A power-up purchase, which no store purchase announced to the games before.
    void ConfirmAPowerUpPurchase() {
        Ref<PurchaseSuccessPopup> popup = MakeRef<PurchaseSuccessPopup>(0, 3, 0, false, true);
        tarnwick::TWPopupManager::GetInstance()->AddPopup(popup.Get(), true);
        Play("wait popup PurchaseSuccessPopup\nwait frames 30");
        // The back key acts as Continue.
        popup->HandleBackButton();
        Play("wait frames 5");
    }
};

TEST_F(PurchaseOverAGameTest, ContinueTellsTheOpenMachineAndTheLoungeTheBalance) {
    const int before = Delivered("update_primary_currency");
    ConfirmAPowerUpPurchase();
    EXPECT_EQ(Delivered("update_primary_currency"), before + 1);
    // The latest message must carry the casino's present balance, not merely be of the right kind.
    const std::string balance = R"("value":)" + std::to_string(whitelabel::Casino().GetPrimaryCurrency());
    EXPECT_NE(View().GetDelivered().back().find(balance), std::string::npos) << View().GetDelivered().back();
    EXPECT_EQ(Delivered("updateCoinBalance"), 0);

    // The lounge has a page of its own, which hears the balance as well.
    Game().GetTWGameDelegate()->setIsGoldParlorActive(true);
    ConfirmAPowerUpPurchase();
    Game().GetTWGameDelegate()->setIsGoldParlorActive(false);
    // The first purchase added one message and the second adds two, hence before + 1 + 2. The
    // second also brings the single "updateCoinBalance", which was still at zero after the first.
    EXPECT_EQ(Delivered("update_primary_currency"), before + 3);
    EXPECT_EQ(Delivered("updateCoinBalance"), 1);
}

} // namespace
