#include "store/sales/TWSalePopup.h"

#include "core/TWGame.h"
#include "data/player/TWUserData.h"
#include "engine/base/Clock.h"
#include "foundation/MD5.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "store/sales/SalesAccess.h"
#include "store/sales/TWSaleEvent.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "tests/support/PopupTest.h"

#include <filesystem>

using namespace tarnwick;

namespace {

/// The spring sale of the package's data, with its pack unpacked as a finished download leaves it.
class SalePopupTest : public test::PopupTest {
protected:
    SalePopupTest() {
        // As the app sets them when the game starts.
        TWSalesManager::SetFontName("SourceSansBold_60");
        const std::string archive = (test::BuildDirectory() / "downloads/sales/SpringSale.zip").string();
        const std::filesystem::path folder = Documents() / "TW_LTEM_RESOURCE_FOLDER" / "spring";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(velisto::VLSFileSaverAdapter::ExtractFilesIn(archive, folder.string()));
        checksum = MD5::digestFile(archive);
        Sales().getLocalData()->Set("spring", Parse("{\"checksum\":\"" + checksum + "\"}"));
    }

    static EngineDictionary* Parse(const std::string& json) {
        return tree::Dictionary(velisto::VLSJSONParser::ParseData(json));
    }

    Ref<TWSalesVO> SpringSale() {
        const std::string data = test::ReadFile(test::SourceDirectory() / "assets/data/sales.json");
        EngineDictionary* sale = tree::Dictionary(tree::At(tree::Array(Parse(data), "sales"), 0));
        tree::Dictionary(tree::At(tree::Array(sale, "assets"), 0))
            ->Set("checksum", velisto::VLSString::createWithString(checksum));
        return TWBasicVO::Build<TWSalesVO>(sale);
    }

    std::string checksum;
};

TEST_F(SalePopupTest, ASaleOpensFromItsOwnPackWithItsPacksButtonsAndCountdown) {
    engine::Clock::SetFrozen(true);
    Ref<TWSalesVO> sale = SpringSale();
    ASSERT_TRUE(sale->isAssetReady);
    Ref<TWSalePopup> popup = MakeRef<TWSalePopup>(sale, kSaleTriggeredByTap, "main_lobby");
    Show(popup);

    for (const char* name : {"buy_packIndex0", "buy_packIndex1", "buy_packIndex2", "tier1_reward_packIndex2"}) {
        EXPECT_TRUE(IsShown(name)) << name;
    }
    EXPECT_FALSE(IsShown("purchasedBo_packIndex0"));
    EXPECT_TRUE(IsShown("Timer_SpringSale"));
    EXPECT_EQ(popup->RemainingTimeString().substr(0, 3), "6D:");
    engine::Clock::Advance(std::chrono::seconds(sale->GetRemainingTime(nullptr) - 90061));
    EXPECT_EQ(popup->RemainingTimeString(), "1D:01:01:01");
    engine::Clock::Advance(std::chrono::seconds(90061 - 3661));
    EXPECT_EQ(popup->RemainingTimeString(), "01:01:01");
    EXPECT_TRUE(PopupStaysOpen());

    Tap("CloseBtn");
    EXPECT_FALSE(PopupStaysOpen());
}

TEST_F(SalePopupTest, APackBoughtUpToItsLimitShowsItsMarkAndBuysNothing) {
    TWGame::GetUserData()->getParameters()->Set("saleData", Parse(R"({"spring_spring_1":{"count":"1"}})"));
    Ref<TWSalePopup> popup = MakeRef<TWSalePopup>(SpringSale(), kSaleTriggeredByTap, "main_lobby");
    Show(popup);
    EXPECT_TRUE(IsShown("purchasedBo_packIndex0"));
    EXPECT_TRUE(IsShown("purchasedBo_packIndex2"));
    const std::size_t queued = Sales().getEventTracker()->PendingCount();
    Tap("buy_packIndex0");
    Frames(2);
    EXPECT_EQ(Sales().getEventTracker()->PendingCount(), queued);
}

TEST_F(SalePopupTest, ABuyButtonStartsThePurchaseAndTheAppliedPurchaseClosesThePopup) {
    Ref<TWSalePopup> popup = MakeRef<TWSalePopup>(SpringSale(), kSaleTriggeredByTap, "main_lobby");
    Show(popup);
    const std::size_t queued = Sales().getEventTracker()->PendingCount();
    Tap("buy_packIndex1");
    Frames(2);
    // The click is queued for the tracker, and the game hears that a purchase began.
    EXPECT_EQ(Sales().getEventTracker()->PendingCount(), queued + 1);
    EXPECT_THAT(game.events, testing::Contains("PURCHASE_INITIATED"));
    EXPECT_TRUE(PopupStaysOpen());

    velisto::Post(TWSalesManager::TWSalesManagerRefreshSalePopup);
    EXPECT_FALSE(PopupStaysOpen());
}

TEST_F(SalePopupTest, TheEndOfAnotherSaleLeavesThePopupOpenAndItsOwnClosesIt) {
    Ref<TWSalesVO> sale = SpringSale();
    Ref<TWSalePopup> popup = MakeRef<TWSalePopup>(sale, kSaleTriggeredByRule, "");
    Show(popup);
    velisto::Post(TWSalesManager::TWSalesManagerSaleDisabled, SpringSale());
    EXPECT_TRUE(PopupStaysOpen());
    velisto::Post(TWSalesManager::TWSalesManagerSaleDisabled, sale);
    EXPECT_FALSE(PopupStaysOpen());
}

} // namespace
