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
#include "tests/support/PopupTest.h"

using namespace tarnwick;
using sunnyCove::CoinsViewPopup;
using sunnyCove::PurchaseCartBase;

namespace {

TEST(FormatNumberWithSuffix, CutsToTwoThreeOrNoDecimalsAndNeverRounds) {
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
    static Ref<TWSalesVO> CoinCart(bool pushed) {
        std::string data = test::ReadFile(test::SourceDirectory() / "assets/data/sales.json");
        if (pushed) {
            const std::string base = R"("coin": "60000", "value": "0"})";
            data.replace(data.find(base), base.size(),
                         base + R"(, "tier1": {"inAppPack": "coin_pack_3", "price": "9.99", "coin": "777000"})");
        }
        EngineDictionary* cart = tree::Dictionary(
            tree::At(tree::Array(tree::Dictionary(velisto::VLSJSONParser::ParseData(data)), "purchaseCarts"), 0));
        Ref<TWSalesVO> sale = TWBasicVO::Build<TWSalesVO>(cart);
        return sale;
    }

    /// A coin cart of so many packs.
    static Ref<TWSalesVO> CartOf(int packs) {
        std::string list;
        for (int pack = 1; pack <= packs; ++pack) {
            const std::string n = std::to_string(pack);
            list += (pack > 1 ? "," : "") + std::string(R"({"all": {"inAppPack": "coin_pack_)") + n +
                    R"(", "price": "1.99", "coin": ")" + n + R"(0000"}})";
        }
        const std::string cart = R"({"saleId": "coin_cart", "type": "coin", "packs": [)" + list + "]}";
        return TWBasicVO::Build<TWSalesVO>(tree::Dictionary(velisto::VLSJSONParser::ParseData(cart)));
    }

    static EnginePoint Centre(const std::string& name) {
        const auto object = velisto::DisplayInspector::Find(name);
        return object ? object->center : EnginePoint{-1, -1};
    }
};

TEST_F(CoinStoreTest, EveryRowShowsThePackThatItsButtonBuysAndRowsWithoutAPackAreHidden) {
    Ref<TWSalesVO> cart = CoinCart(true);
    Show(MakeRef<CoinsViewPopup>(cart, true));
    const int packs = static_cast<int>(cart->GetPackIds().size());
    ASSERT_LT(packs, CoinsViewPopup::kMaxRows);
    for (int row = 1; row <= packs; ++row) {
        const std::string n = std::to_string(row);
        EXPECT_TRUE(IsShown("Buy_" + n));
        EXPECT_EQ(LabelText("Amount_" + n),
                  velisto::VLSUtils::FormatNumberWithComma(tree::Int64(cart->GetPackData(row - 1), "coin")))
            << row;
        EXPECT_FALSE(LabelText("Price_" + n).empty()) << row;
    }
    // The category's pack, not the base one that the packs list names first.
    EXPECT_EQ(LabelText("Amount_2"), "777,000");
    EXPECT_FALSE(IsShown("Buy_" + std::to_string(packs + 1)));
    EXPECT_FALSE(IsShown("Row_" + std::to_string(packs + 1)));
    EXPECT_FALSE(IsShown("Coins_" + std::to_string(packs + 1)));
}

TEST_F(CoinStoreTest, PacksAreDealtIntoEvenLinesCentredInThePopup) {
    // The layout's six slots lie in two lines of three, centred at x 284 and 130 points apart, the lines at y 204 and
    // 104. One line sits between the two.
    const struct {
        int packs;
        std::vector<EnginePoint> cards;
    } kCases[] = {
        {1, {{284, 154}}},
        {3, {{154, 154}, {284, 154}, {414, 154}}},
        {4, {{219, 204}, {349, 204}, {219, 104}, {349, 104}}},
        {5, {{154, 204}, {284, 204}, {414, 204}, {219, 104}, {349, 104}}},
        {6, {{154, 204}, {284, 204}, {414, 204}, {154, 104}, {284, 104}, {414, 104}}},
    };
    for (const auto& c : kCases) {
        Ref<CoinsViewPopup> popup = MakeRef<CoinsViewPopup>(CartOf(c.packs), false);
        Show(popup);
        for (int row = 1; row <= c.packs; ++row) {
            const std::string n = std::to_string(row);
            const EnginePoint card = Centre("Row_" + n);
            EXPECT_NEAR(card.x, c.cards[row - 1].x, 0.5f) << c.packs << " packs, row " << row;
            EXPECT_NEAR(card.y, c.cards[row - 1].y, 0.5f) << c.packs << " packs, row " << row;
            // What the card holds goes with it: the layout sets the button 30 points below the card's middle.
            EXPECT_NEAR(Centre("Buy_" + n).x, card.x, 0.5f) << c.packs << " packs, row " << row;
            EXPECT_NEAR(Centre("Buy_" + n).y, card.y - 30, 0.5f) << c.packs << " packs, row " << row;
            EXPECT_NEAR(Centre("Amount_" + n).x, card.x, 0.5f) << c.packs << " packs, row " << row;
        }
        popup->ClosePopUp();
        EXPECT_FALSE(PopupStaysOpen());
    }
}

TEST_F(CoinStoreTest, ACoinPurchaseOrARefreshOfTheSalesClosesTheStore) {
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
    VipStore(int tier, int percent) : CoinsViewPopup(nullptr, false) {
        vipTier = tier;
        vipCoinPercent = percent;
    }
    velisto::VLSDrawable* Make(const char* type, const char* name) {
        velisto::LayoutEntry entry;
        entry.type = type;
        entry.name = name;
        entry.w = entry.h = 40;
        return CreateEntry(entry);
    }
};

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
    EXPECT_EQ(label->GetText(), "15% ");
}

TEST_F(CoinStoreTest, TheBackKeyClosesTheStore) {
    Ref<CoinsViewPopup> popup = MakeRef<CoinsViewPopup>(CoinCart(false), true);
    Show(popup);
    popup->HandleBackButton();
    EXPECT_FALSE(PopupStaysOpen());
}

} // namespace
