/*
 * Checks the coin store popup from outside: it is shown with a cart built from the package's sales
 * data, then its labels, buttons and position are read by name and its closing is watched. The
 * selling is done by a widget that the store places in its holder, so several checks ask that
 * widget's controller and view. Number formatting and the choice of VIP pictures are tested
 * without showing a store.
 */
#include "store/screens/CoinsViewPopup.h"

#include "display/screens/DisplayInspector.h"
#include "display/text/TWBMFontLabel.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "store/purchases/TWInAppEvents.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "store/screens/PurchaseCartSaleView.h"
#include "tests/support/PopupTest.h"
#include "tests/support/QueuedEvents.h"
#include "ui/widgets/TWWidgetsManager.h"

#include <gmock/gmock.h>

using namespace tarnwick;
using sunnyCove::CoinsViewPopup;
using sunnyCove::PurchaseCartBase;

namespace {

// Three digits are kept in all, the rest is cut off: 12,345 becomes 12.3K and 1,999,999,999
// becomes 1.99B, not 2B. Zeros at the end are dropped, so 1,005,000 is 1.00M and reads 1M.
TEST(FormatNumberWithSuffix, CutsToTwoThreeOrNoDecimalsAndNeverRounds) {
    // The threshold itself already gets a suffix: 10,000 reads 10K while 9,500 is written out.
    // With threshold 0, a number below a thousand has no suffix to take, and a negative one is
    // written out with commas.
    const struct {
        long long value, threshold;
        const char* text;
    } cases[] = {
        {9500, 10000, "9,500"},
        {10000, 10000, "10K"},
        {12345, 10000, "12.3K"},
        {999999, 10000, "999K"},
        {1000000, 10000, "1M"},
        {1200000, 10000, "1.2M"},
        {1050000, 10000, "1.05M"},
        {1234567, 10000, "1.23M"},
        {1005000, 10000, "1M"},
        {1999999999, 10000, "1.99B"},
        {150000000, 10000, "150M"},
        {1000000000000000LL, 10000, "1Q"},
        {500, 0, "500"},
        {-25000, 0, "-25,000"},
        {1000, 0, "1K"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PurchaseCartBase::FormatNumberWithSuffix(c.value, c.threshold), c.text) << c.value;
    }
}

/// The coin cart of the package's data, whose second pack is replaced as a sale pushed into the cart leaves it.
class CoinStoreTest : public test::PopupTest {
protected:
    // With pushed set, the second pack offers 100,000 coins in a tier1 record beside its own
    // 60,000, which is the difference the widget animates.
    static Ref<TWSalesVO> CoinCart(bool pushed) {
        std::string data = test::ReadFile(test::SourceDirectory() / "assets/data/sales.json");
        if (pushed) {
            // The text ends with the brace of the pack's own record, so the new record lands next
            // to it, inside the same pack. If the data file spelled this differently, find would
            // fail and replace would throw.
            const std::string base = R"("coin": "60000", "value": "60000"})";
            data.replace(data.find(base), base.size(),
                         base + R"(, "tier1": {"inAppPack": "coin_pack_2", "price": "4.99", "coin": "100000", )"
                                R"("value": "100000"})");
        }
        // Takes the first of the purchase carts, so the coin cart must stay at the front of the
        // data file.
        EngineDictionary* cart = tree::Dictionary(
            tree::At(tree::Array(tree::Dictionary(velisto::VLSJSONParser::ParseData(data)), "purchaseCarts"), 0));
        Ref<TWSalesVO> sale = TWBasicVO::Build<TWSalesVO>(cart);
        return sale;
    }
};

TEST_F(CoinStoreTest, TheSaleWidgetSellsThePacksInTheStoresHolderWithoutRowsOfTheStoresOwn) {
    Ref<TWSalesVO> cart = CoinCart(true);
    Ref<CoinsViewPopup> popup = MakeRef<CoinsViewPopup>(cart, true);
    Show(popup);
    auto* controller =
        velisto::TWWidgetsManager::GetController<velisto::PurchaseCartSaleController>("PurchaseCartSaleController");
    ASSERT_NE(controller, nullptr);
    auto* view = controller->GetView<velisto::PurchaseCartSaleView>();
    ASSERT_NE(view, nullptr);
    // The widget stands on the holder's box: its origin is the box's lower left corner.
    const auto holder = velisto::DisplayInspector::Find("PurchaseCartSale");
    ASSERT_TRUE(holder);
    // 220 and 85 are half the holder's width and height, which leads from its centre to the
    // corner.
    EXPECT_NEAR(view->GetOrigin().x, holder->center.x - 220, 0.5f);
    EXPECT_NEAR(view->GetOrigin().y, holder->center.y - 85, 0.5f);
    // The pushed pack, and only that one, counts up from the cart's own amount to the sale's.
    EXPECT_EQ(view->GetChangedCoinRows(), std::vector<int>{2});
    // Read before any waiting: this row did not change, so its amount stands from the start.
    EXPECT_EQ(LabelText("itemLabel_1"), "20,000");
    // Gives the second row time to finish counting from 60,000 to 100,000 before its label is
    // read.
    Frames(2 * velisto::PurchaseCartSaleView::kRowFrames);
    EXPECT_EQ(LabelText("itemLabel_2"), "100,000");
    EXPECT_EQ(LabelText("itemLabel_4"), "320,000");
    for (int pack = 1; pack <= 4; ++pack) EXPECT_TRUE(IsShown("Buy_" + std::to_string(pack))) << pack;
    // These are the names of the store's own rows. If they were made as well, two sets of prices
    // would lie on top of each other.
    for (const char* gone : {"Row_1", "Amount_1", "Price_1", "VipBonusMore"}) {
        const auto object = velisto::DisplayInspector::Find(gone);
        EXPECT_FALSE(object) << gone;
    }
    popup->ClosePopUp();
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_EQ(velisto::TWWidgetsManager::GetController("PurchaseCartSaleController"), nullptr)
        << "the store removes the widget's controller as it unloads";
}

// The widget shows the button, but the purchase has to be reported in the store's name and with
// the cart's analytics name and event id.
TEST_F(CoinStoreTest, ABuyButtonOfTheWidgetBuysItsPackAndReportsThePurchaseWithTheSalesNames) {
    Ref<TWSalesVO> cart = CoinCart(false);
    Show(MakeRef<CoinsViewPopup>(cart, true));
    Tap("Buy_2");
    Frames(2);
    std::vector<std::string> purchases;
    for (const std::string& event : test::QueuedEvents()) {
        // Other events are queued along the way, so the list is narrowed to purchases before it is
        // counted.
        if (event.starts_with("gui/purchase_cart/purchase/")) purchases.push_back(event);
    }
    // The sale's analytics name (with the pack's price code, where the store knows the pack) and its event id.
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_THAT(purchases[0], testing::StartsWith("gui/purchase_cart/purchase/open_from_"));
    EXPECT_THAT(purchases[0], testing::ContainsRegex("/CoinCart[0-9]*/coin_cart_1/"));
    EXPECT_TRUE(PopupStaysOpen()) << "the store waits for the purchase to end";
}

TEST_F(CoinStoreTest, ACoinPurchaseOrARefreshOfTheSalesClosesTheStore) {
    // Each notice gets a new store, since the one before is closed. The check before the post
    // shows that it was open and that the notice closed it.
    for (const char* notice : {TWInAppEvents::NormalPurchaseSuccess, TWSalesManager::TWSalesManagerRefreshSalePopup}) {
        Show(MakeRef<CoinsViewPopup>(CoinCart(false), true));
        EXPECT_TRUE(PopupStaysOpen()) << notice;
        velisto::Post(notice);
        EXPECT_FALSE(PopupStaysOpen()) << notice;
    }
}

/// The store's layout hook, for a player of a chosen VIP tier.
class VipStore : public CoinsViewPopup {
public:
    // A missing cart will do here, as the store is never shown. Tier and percentage are set
    // directly and not taken from a player.
    VipStore(int tier, int percent) : CoinsViewPopup(nullptr, false) {
        vipTier = tier;
        vipCoinPercent = percent;
    }
    // Passes one layout entry to the hook as the layout loader would; null means that the entry is
    // left out.
    velisto::VLSDrawable* Make(const char* type, const char* name) {
        velisto::LayoutEntry entry;
        entry.type = type;
        entry.name = name;
        entry.w = entry.h = 40;
        return CreateEntry(entry);
    }
};

// For tier 3, VipMedal13 is made too, because its last character is a 3; a tier of two digits
// could not be told apart this way. Names without a tier, such as VipTag, need just some tier
// above 0, so tier 0 gets neither VipTag nor VipTier0.
TEST_F(CoinStoreTest, OnlyTheVipPicturesOfThePlayersTierAreMadeTellingTiersByTheLastCharacter) {
    const struct {
        int tier;
        const char* name;
        bool made;
    } kRows[] = {
        {3, "VipTier1", false},  {3, "VipTier3", true},  {3, "VipMedal3", true},
        {3, "VipMedal13", true}, {3, "VipTag", true},    {3, "Status", true},
        {3, "VipOther", false},  {0, "VipTier0", false}, {0, "VipTag", false},
    };
    for (const auto& row : kRows) {
        const Ref<VipStore> store = MakeRef<VipStore>(row.tier, 15);
        EXPECT_EQ(store->Make("Vip", row.name) != nullptr, row.made) << row.tier << " " << row.name;
    }
    const Ref<VipStore> store = MakeRef<VipStore>(2, 15);
    const auto* label = dynamic_cast<velisto::TWBMFontLabel*>(store->Make("Vip", "VipBonusLabel"));
    ASSERT_NE(label, nullptr);
    // The blank after the percent sign is part of the text and the comparison is exact.
    EXPECT_EQ(label->GetText(), "15% ");
}

TEST_F(CoinStoreTest, TheBackKeyClosesTheStore) {
    Ref<CoinsViewPopup> popup = MakeRef<CoinsViewPopup>(CoinCart(false), true);
    Show(popup);
    // Calls the handler itself, so this covers what the store does with the key and not how the
    // key reaches it.
    popup->HandleBackButton();
    EXPECT_FALSE(PopupStaysOpen());
}

} // namespace
