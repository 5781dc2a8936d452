#include "display/screens/DisplayInspector.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "display/text/BitmapFontLabel.h"
#include "games/web/WebviewBaseScreen.h"
#include "server/DevServer.h"
#include "server/World.h"
#include "services/ads/TWPlatformEventManager.h"
#include "store/sales/SalesAccess.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "store/screens/OOCCarouselSurfacingView.h"
#include "store/screens/PlayerCardCartWidget.h"
#include "tests/support/AppGameTest.h"

#include <gmock/gmock.h>

using namespace tarnwick;

namespace {

bool StoreIsShownObject(const std::string& name) {
    const auto object = velisto::DisplayInspector::Find(name);
    return object && object->drawable && object->shown;
}

std::string StoreLabelOf(const std::string& name) {
    const auto object = velisto::DisplayInspector::Find(name);
    const auto* label = object ? dynamic_cast<velisto::BitmapFontLabel*>(object->drawable) : nullptr;
    return label ? label->GetText() : "(no label)";
}

OOCCarouselSurfacingView* Carousel() {
    return dynamic_cast<OOCCarouselSurfacingView*>(
        velisto::VLSScreenManager::GetInstance()->GetOverlay()->GetUpdatable(OOCCarouselSurfacingView::kName));
}

/// The app with the development server's sales, among them the data-driven out-of-coins deal "OOCDeal", whose
/// archive brings the popup's frame and the sale widget's layout.
class StoreScreensTest : public test::AppGameTest {
protected:
    [[nodiscard]] bool RunUntilDealIsReady() {
        return RunUntil([] {
            const TWSalesVO* deal = Sales().GetTaggedSale(TWSalesVO::Tag::OOC);
            return deal && deal->isAssetReady;
        });
    }
};

TEST_F(StoreScreensTest, AnOutOfCoinsDealPlaysTheCarouselThenOpensAndClosingEndsTheMoment) {
    Play("wait screen main_lobby\ndismiss");
    ASSERT_TRUE(RunUntilDealIsReady());
    const int hiddenBefore = dorodavir::WebviewBaseScreen::GetHiddenCount();
    Sales().setIsOOCMoment(true);
    Sales().setIsOOCAnimShown(false);
    ASSERT_TRUE(Sales().ShowSaleWithTag(TWSalesVO::Tag::OOC, "main_lobby", kSaleTriggeredByRule, false));
    ASSERT_TRUE(RunUntil([] { return Carousel() != nullptr; }));
    EXPECT_TRUE(Sales().getIsOOCAnimShown());
    // A second carousel while one plays is turned away.
    EXPECT_EQ(OOCCarouselSurfacingView::Start(nullptr), nullptr);
    OOCCarouselSurfacingView* carousel = Carousel();
    carousel->SkipAnimation();
    EXPECT_FALSE(carousel->IsSkipped()) << "a tap during the first part does nothing";
    // The first tap of the second part skips it; the fade and the zoom then take the carousel away.
    ASSERT_TRUE(RunUntil([&] {
        if (Carousel()) Carousel()->SkipAnimation();
        return !Carousel() || Carousel()->IsSkipped();
    }));
    ASSERT_TRUE(RunUntil([] { return Carousel() == nullptr; }));

    Play("wait popup OOCDeal_TWSalePopup\nwait frames 90");
    EXPECT_TRUE(StoreIsShownObject("MutiplierTag1")) << "the open animation ran after the carousel";
    EXPECT_EQ(StoreLabelOf("CoinValue2"), "360,000");
    const int closesBefore = TWPlatformEventManager::GetInstance()->GetTriggerCount("OOCFirstFlow", "PopupClose");
    Play("wait ready CloseBtn\ntap CloseBtn\nwait popup none\nwait frames 10");
    EXPECT_EQ(TWPlatformEventManager::GetInstance()->GetTriggerCount("OOCFirstFlow", "PopupClose"), closesBefore + 1);
    EXPECT_FALSE(Sales().getIsOOCMoment());
    EXPECT_EQ(dorodavir::WebviewBaseScreen::GetHiddenCount(), hiddenBefore) << "the game's views are shown again";
}

TEST_F(StoreScreensTest, TheOutOfCoinsDealCountsItsHoursMinutesAndSecondsDown) {
    Play("wait screen main_lobby\ndismiss");
    ASSERT_TRUE(RunUntilDealIsReady());
    Sales().setIsOOCMoment(false);
    ASSERT_TRUE(Sales().ShowSaleWithTag(TWSalesVO::Tag::OOC, "main_lobby", kSaleTriggeredByRule, false));
    Play("wait popup OOCDeal_TWSalePopup\nwait frames 30");
    const std::string first = StoreLabelOf("Timer");
    // The deal runs for six hours from its first offer; a headless frame is a sixtieth of a second.
    EXPECT_THAT(first, testing::MatchesRegex("0[0-5]:[0-5][0-9]:[0-5][0-9]"));
    Play("wait frames 125");
    const std::string later = StoreLabelOf("Timer");
    EXPECT_THAT(later, testing::MatchesRegex("0[0-5]:[0-5][0-9]:[0-5][0-9]"));
    EXPECT_LT(later, first) << "two seconds on";
    Play("back\nwait popup none");
}

/// The coin cart served as a data-driven cart: the packaged cart frame with its title, packs and player-card points.
class DataDrivenCartTest : public test::AppGameTest {
protected:
    void SetUp() override {
        EditServerFile("sales", [](Json::Value& sales) {
            Json::Value& cart = sales["purchaseCarts"][0];
            cart["saleVersion"] = "v2";
            cart["saleType"] = "purchase_cart";
        });
        AppGameTest::SetUp();
    }
};

TEST_F(DataDrivenCartTest, EachRowShowsThePackThatItsButtonBuysWithItsPlayerCardPoints) {
    Play("wait screen main_lobby\ndismiss");
    ASSERT_TRUE(RunUntil([] { return Sales().GetPurchaseCartSale("coin") != nullptr; }));
    ASSERT_TRUE(Sales().ShowPurchaseCart("coin", false, "main_lobby", kSaleTriggeredByTap, false));
    Play("wait popup TWCartPopup\nwait frames 60");
    EXPECT_EQ(StoreLabelOf("CoinValue1"), "20,000");
    EXPECT_EQ(StoreLabelOf("CoinValue3"), "140,000");
    // The prices of the same packs, as the device's store shows them in its own currency.
    EXPECT_EQ(StoreLabelOf("PriceValue1"), "1,99\u20ac");
    EXPECT_EQ(StoreLabelOf("PriceValue3"), "9,99\u20ac");
    // A first purchase's points of the packs' rows.
    EXPECT_EQ(StoreLabelOf("PointsLabel1"), "20");
    EXPECT_EQ(StoreLabelOf("PointsLabel3"), "100");
    EXPECT_TRUE(StoreIsShownObject("CartTitle")) << "the title animation ran";
    Play("back\nwait popup none");
}

// The card promises what each purchase is paid: the first pack's row pays a first purchase 20 points, a later one 10;
// the third pack's 100 and 50.
TEST_F(DataDrivenCartTest, ThePlayerCardPromisesALaterPurchaseItsRowsRecurringPointsAndThatIsWhatItIsPaid) {
    const auto openCart = [this] {
        ASSERT_TRUE(Sales().ShowPurchaseCart("coin", false, "main_lobby", kSaleTriggeredByTap, false));
        Play("wait popup TWCartPopup\nwait frames 60");
    };
    const auto buyFirstPack = [this](const std::string& paid) {
        Play("store succeed\nwait ready BuyButton1\ntap BuyButton1\nwait popup PurchaseSuccessPopup\nwait frames 30\n"
             "expect text.RewardsValue " +
             paid + "\nwait ready Continue\ntap Continue\nwait popup none\nwait saved");
    };
    Play("wait screen main_lobby\ndismiss");
    ASSERT_TRUE(RunUntil([] { return Sales().GetPurchaseCartSale("coin") != nullptr; }));
    openCart();
    ASSERT_EQ(StoreLabelOf("PointsLabel1"), "20");
    buyFirstPack("20");
    Play("wait screen TakeMeToTheMall\nwait ready CloseBtn\ntap CloseBtn\nwait popup none\nwait screen main_lobby\n"
         "dismiss");

    openCart();
    EXPECT_EQ(StoreLabelOf("PointsLabel1"), "10");
    EXPECT_EQ(StoreLabelOf("PointsLabel3"), "50");
    buyFirstPack("10");
    Play("wait frames 200\nexpect text.PointsLabel 30");
}

/// A player of the second tier, whose packs give 53% more coins.
class VipCoinStoreTest : public test::AppGameTest {
protected:
    void SetUp() override {
        Server().WithWorld([](server::World& world) {
            for (Json::Value& tier : world.data.Sheets()["vipData"]) {
                if (tier["tier"].asInt() == 2) tier["additionalCoinsOnPurchase"] = 0.53;
            }
        });
        Server().Answer("Vip.getStatus", R"({"data": {"tier": 2, "statusPoints": 500, "rewardPoints": 0}})");
        AppGameTest::SetUp();
    }
};

TEST_F(VipCoinStoreTest, TheVipEntryWritesThePlayersShare) {
    Play("wait screen main_lobby\ndismiss");
    ASSERT_TRUE(RunUntil([] { return Sales().GetPurchaseCartSale("coin") != nullptr; }));
    ASSERT_TRUE(Sales().ShowPurchaseCart("coin", false, "main_lobby", kSaleTriggeredByTap, false));
    Play("wait popup CoinsViewPopup\nwait frames 30");
    // 0.53 is a little below 53/100 in single precision, and the share is cut, not rounded.
    EXPECT_EQ(StoreLabelOf("VipBonusLabel"), "52% ");
    EXPECT_TRUE(StoreIsShownObject("VipInfoText0"));
    EXPECT_FALSE(StoreIsShownObject("VipInfoText1"));
    Shot("vip-coin-store");
    Play("back\nwait popup none");
}

/// The whole number in a label's text, whatever stands around its digits: "1,99\u20ac" gives 199.
long long DigitsOf(const std::string& text) {
    long long value = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    }
    return value;
}

// The running sale puts its packs into the coin store, where they take the places of the same products. However the
// store is made up, a dearer pack gives more coins for each euro than a cheaper one.
TEST_F(StoreScreensTest, EveryDearerPackOfTheCoinStoreGivesMoreCoinsAEuro) {
    Play("wait screen main_lobby\ndismiss\nwait saved\ntap BuyCoinsBtn\nwait popup TWSalePopup\nwait ready CloseBtn\n"
         "tap CloseBtn\nwait popup CoinsViewPopup\nwait frames 200");
    double lastCoinsPerCent = 0;
    int rows = 0;
    for (int row = 1; StoreIsShownObject("itemLabel_" + std::to_string(row)); ++row) {
        const long long coins = DigitsOf(StoreLabelOf("itemLabel_" + std::to_string(row)));
        const long long cents = DigitsOf(StoreLabelOf("priceLocalLabel_" + std::to_string(row)));
        ASSERT_GT(cents, 0) << row;
        const double coinsPerCent = static_cast<double>(coins) / static_cast<double>(cents);
        EXPECT_GT(coinsPerCent, lastCoinsPerCent) << "row " << row << ": " << coins << " for " << cents << " cents";
        lastCoinsPerCent = coinsPerCent;
        ++rows;
    }
    EXPECT_EQ(rows, 4);
    Play("back\nwait popup none");
}

/// Coin purchases switched off in the init config.
class PurchasesDisabledTest : public test::AppGameTest {
protected:
    void SetUp() override {
        EditServerFile("initConfig", [](Json::Value& config) { config["isPurchaseEnabled"] = false; });
        AppGameTest::SetUp();
    }
};

TEST_F(PurchasesDisabledTest, TheHudsBuyShowsTheSettingsMessageAndBuysNothing) {
    Play("wait screen main_lobby\ndismiss\nwait saved\nexpect coins 100000\nwait ready BuyBtn\ntap BuyBtn\n"
         "wait popup PurchaseDisabledPopup");
    EXPECT_EQ(StoreLabelOf("Heading"), "The store is closed for a moment. Please try again later.");
    Play("wait ready OkayBtn\ntap OkayBtn\nwait popup none\nexpect coins 100000\nexpect server.coins coins");
    EXPECT_EQ(Server().CountRequests("InappPurchaseV2.validateSale"), 0);
    EXPECT_EQ(Server().CountRequests("InappPurchaseV2.validate"), 0);
}

} // namespace
