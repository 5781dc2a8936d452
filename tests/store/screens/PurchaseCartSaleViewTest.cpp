#include "store/screens/PurchaseCartSaleView.h"

#include "foundation/VLSJSONParser.h"
#include "store/purchases/DaubAlertWidget.h"
#include "store/sales/TWSalesVO.h"
#include "tests/support/PopupTest.h"
#include "ui/widgets/TWWidgetsManager.h"

using namespace tarnwick;

namespace {

/// A daub-alert cart of hours: pack 1 is a single day with no category entry, pack 2 is raised from 2 to 3 days for
/// the player's category, pack 3 lowered from 4 to 2 days and priced down, and pack 4 has no base entry at all.
constexpr const char* kDaubCart = R"({"saleId": "daub_cart", "eventId": "daub_1", "type": "daubAlert",
    "monetizationCategory": "tier1", "userPurchasableType": 2, "remainingTime": 3600, "packs": [
      {"all": {"offerId": "d1", "inAppPack": "coin_pack_1", "price": "1.99", "value": "24"}},
      {"all": {"offerId": "d2", "inAppPack": "coin_pack_2", "price": "4.99", "value": "48"},
       "tier1": {"offerId": "d2", "inAppPack": "coin_pack_2", "price": "4.99", "value": "72"}},
      {"all": {"offerId": "d3", "inAppPack": "coin_pack_3", "price": "9.99", "value": "96"},
       "tier1": {"offerId": "d3", "inAppPack": "coin_pack_3", "price": "5.99", "value": "48"}},
      {"tier1": {"offerId": "d4", "inAppPack": "coin_pack_4", "price": "19.99", "value": "480"}}
    ]})";

class PurchaseCartSaleViewTest : public test::PopupTest {
protected:
    static Ref<TWSalesVO> DaubCart() {
        return TWBasicVO::Build<TWSalesVO>(
            dynamic_cast<EngineDictionary*>(velisto::VLSJSONParser::ParseData(kDaubCart)));
    }
    static velisto::PurchaseCartSaleView* Rows() {
        auto* controller =
            velisto::TWWidgetsManager::GetController<velisto::PurchaseCartSaleController>("PurchaseCartSaleController");
        return controller ? controller->GetView<velisto::PurchaseCartSaleView>() : nullptr;
    }
};

TEST_F(PurchaseCartSaleViewTest, ChangedRowsCountFromTheBaseToTheOfferOneRowEveryThirtyFramesFromTheLast) {
    Ref<TWSalesVO> cart = DaubCart();
    Show(MakeRef<sunnyCove::DaubAlertWidget>(cart, true));
    velisto::PurchaseCartSaleView* rows = Rows();
    ASSERT_NE(rows, nullptr);
    // Hours above a day read as days; a day itself stays 24 hours.
    EXPECT_EQ(LabelText("itemLabel_1"), "24");
    EXPECT_EQ(LabelText("priceLocalLabel_1"), "$1.99");
    EXPECT_EQ(LabelText("itemLabel_2"), "2");
    EXPECT_EQ(rows->GetChangedCoinRows(), (std::vector<int>{2, 3}));
    EXPECT_EQ(rows->GetChangedPriceRows(), (std::vector<int>{3}));
    Frames(200);
    EXPECT_EQ(LabelText("itemLabel_2"), "3");
    // The counter cannot count down: a lower offer is shown as it stands once the row's turn comes.
    EXPECT_EQ(LabelText("itemLabel_3"), "2");
    EXPECT_EQ(LabelText("priceLocalLabel_3"), "$5.99");
    EXPECT_EQ(LabelText("itemLabel_1"), "24");
    EXPECT_EQ(rows->GetRowCountdown(), 0) << "the sequence has ended";
    Shot("daub_alert_cart");
}

TEST(PurchaseCartSaleModel, GivesThePointsOfAPackAndNoneBeyondItsList) {
    const velisto::PurchaseCartSaleModel model(nullptr, {20, 50}, {});
    EXPECT_EQ(model.RewardPoints(1), 50);
    EXPECT_EQ(model.RewardPoints(2), 0);
    EXPECT_EQ(model.RewardPoints(-1), 0);
    EXPECT_EQ(model.StatusPoints(0), 0);
    EXPECT_FALSE(model.HasStatusPoints());
}

} // namespace
