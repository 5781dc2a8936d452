#include "display/screens/DisplayInspector.h"
#include "foundation/VLSUserDefaults.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "server/Store.h"
#include "server/World.h"
#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTEventManager.h"
#include "store/sales/LTInfoPopup.h"
#include "store/sales/LTInfoVO.h"
#include "store/sales/SCCLTEMFactory.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "tests/store/sales/SalesTest.h"
#include "tests/support/NotificationCounter.h"
#include "ui/popups/TWPopupManager.h"

#include <filesystem>

using namespace tarnwick;

namespace {

/// The development server's own sales, events and packs, as the game fetches them.
class SalesServiceTest : public test::SalesTest {
protected:
    SalesServiceTest() { Load(); }
};

TEST_F(SalesServiceTest, TheServedSaleArrivesWithTheChecksumOfItsPackAndIsReadyAfterLoading) {
    ASSERT_TRUE(RunUntil([] {
        const TWSalesVO* sale = Sales().GetTaggedSale("sale");
        return sale && sale->isAssetReady;
    }));
    EXPECT_EQ(Sales().GetActiveSale(), Sales().GetTaggedSale("sale"));
    EXPECT_NE(Sales().GetPurchaseCartSale("coin"), nullptr);
    EXPECT_EQ(Server().CountRequests("/sales/SpringSale.zip"), 1);
    EXPECT_THAT(Delegate().events, testing::Contains("SALE_ACTIVE"));
    EXPECT_FALSE(Sales().GetTaggedSale("sale")->GetResourcePath().empty());
}

TEST_F(SalesServiceTest, TheServedInformationEventIsShownAndItsUsesAreCountedByTheServer) {
    LTEventManager::GetInstance()->InitManager(MakeRef<sunnyCove::SCCLTEMFactory>().Get());
    ASSERT_TRUE(RunUntil([] { return !LTEventManager::GetActiveEvents().empty(); }));
    LTEMEventVO* event = LTEventManager::GetEventData("spring_info");
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(Exists("NewLtemResources/spring_info/SpringInfo_layout_iPhone5.json"));

    event->UpdateUsedCount();
    EXPECT_TRUE(RunUntil([event] { return event->usedCount == 1; }));
    event->UpdateUsedCount();
    EXPECT_TRUE(RunUntil([event] { return event->usedCount == 2; }));
    event->UpdateStatus();
    Frames(30);
    EXPECT_EQ(event->usedCount, 2);
}

TEST_F(SalesServiceTest, TheInformationPopupMarksItsEventShownAtOnceAndItsDeepLinkLeadsToItsScreen) {
    Delegate().screenNames.insert("slots_lobby");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    LTEventManager::GetInstance()->InitManager(MakeRef<sunnyCove::SCCLTEMFactory>().Get());
    ASSERT_TRUE(RunUntil([] { return !LTEventManager::GetActiveEvents().empty(); }));
    velisto::VLSUserDefaults& defaults = *velisto::VLSUserDefaults::standardUserDefaults();
    EXPECT_FALSE(defaults.getBool("INFOPOPUP_SHOWN_FOR_spring_info"));

    TWPopupManager& popups = *TWPopupManager::GetInstance();
    popups.AddPopup(MakeRef<sunnyCove::LTInfoPopup>(LTEventManager::GetEventData("spring_info")));
    popups.AddPopup(MakeRef<TWPopupScreen>());
    Frames(40);
    EXPECT_TRUE(defaults.getBool("INFOPOPUP_SHOWN_FOR_spring_info"));
    Tap("Play");
    EXPECT_TRUE(RunUntilScreen("slots_lobby"));
    EXPECT_EQ(popups.GetPopupQueueSize(), 0);
}

TEST_F(SalesServiceTest, AnInformationPopupReadsNoLayoutFromOutsideItsEventsFolder) {
    Server().WithWorld([](server::World& world) {
        for (Json::Value& event : world.data.File("sales")["events"]) {
            if (event["eventId"] == "spring_info") event["data"]["resourceName"] = "../Escaped";
        }
    });
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    LTEventManager::GetInstance()->InitManager(MakeRef<sunnyCove::SCCLTEMFactory>().Get());
    ASSERT_TRUE(RunUntil([] { return !LTEventManager::GetActiveEvents().empty(); }));
    // The event's layouts, also beside its folder under the name that climbs out of it.
    const std::filesystem::path events = Documents() / "NewLtemResources";
    int copied = 0;
    for (const auto& file : std::filesystem::directory_iterator(events / "spring_info")) {
        const std::string name = file.path().filename().string();
        if (!name.starts_with("SpringInfo_layout")) continue;
        std::filesystem::copy_file(file.path(), events / ("Escaped" + name.substr(std::string("SpringInfo").size())));
        ++copied;
    }
    ASSERT_GT(copied, 0);

    TWPopupManager::GetInstance()->AddPopup(
        MakeRef<sunnyCove::LTInfoPopup>(LTEventManager::GetEventData("spring_info")));
    Frames(40);
    EXPECT_EQ(TWPopupManager::GetInstance()->GetPopupQueueSize(), 1);
    EXPECT_FALSE(velisto::DisplayInspector::Find("Play")) << "the layout beside the folder was read";
}

struct BuyingWidget : TWSalePurchaseDelegate {
    void UpdateSalePurchaseStatus() override { ++updates; }
    int updates = 0;
};

TEST_F(SalesServiceTest, ABoughtPackIsAppliedOnceThenTheSalesAreFetchedAgainAndTheSaleIsUsedUp) {
    ASSERT_TRUE(RunUntil([] {
        const TWSalesVO* sale = Sales().GetTaggedSale("sale");
        return sale && sale->isAssetReady;
    }));
    BuyingWidget widget;
    test::NotificationCounter refreshed(TWSalesManager::TWSalesManagerRefreshSalePopup);
    const int fetches = Server().CountRequests("TimeEventData.getSalesV1");
    Sales().Purchase(Sales().GetTaggedSale("sale"), 0, "main_lobby", &widget);
    EXPECT_THAT(Delegate().events, testing::Contains("PURCHASE_INITIATED"));

    // The store and the server answer; the sale waits for the fresh record before it tells the widget.
    ASSERT_TRUE(RunUntil([&] { return widget.updates == 1; }));
    Frames(30);
    EXPECT_EQ(widget.updates, 1);
    EXPECT_EQ(refreshed.count, 1);
    EXPECT_EQ(Server().CountRequests("InappPurchaseV2.validateSale"), 1);
    // The blob sent with the purchase counts it as the sale event's first.
    const std::optional<Json::Value> request =
        server::ParseJson(Server().GetRequests("InappPurchaseV2.validateSale").back().body);
    ASSERT_TRUE(request);
    const std::optional<Json::Value> blob = server::ParseJson((*request)["params"][1]["saleData"].asString());
    ASSERT_TRUE(blob);
    EXPECT_EQ((*blob)["saleData"]["spring_spring_1"]["count"].asInt(), 1)
        << (*request)["params"][1]["saleData"].asString();
    EXPECT_EQ(Server().CountRequests("TimeEventData.getSalesV1"), fetches + 1);
    ASSERT_NE(Sales().getLastPurchased(), nullptr);
    // One purchase of the sale event is its whole allowance, so the sales fetched again offer it no more.
    EXPECT_EQ(Sales().GetTaggedSale("sale"), nullptr);
}

/// The spring sale served a second time as the one-time new-player sale, and its report going wrong in one way.
class OneTimeSaleTest : public test::SalesTest, public testing::WithParamInterface<server::Fault> {
protected:
    OneTimeSaleTest() {
        EditServerFile("sales", [](Json::Value& file) {
            Json::Value once = file["sales"][0];
            once["saleId"] = "welcome_once";
            once["eventId"] = "welcome_once_1";
            once["tag"] = "nps_ot";
            file["sales"].append(once);
        });
        Load();
    }

    bool MarkedShown() {
        bool marked = false;
        Server().WithWorld(
            [&](server::World& world) { marked = world.store.Get("saleMarks", kPlayerKey)["npsotShown"].asBool(); });
        return marked;
    }

    /// Shows the sale as a tap on it does, and gives its report the time to be answered.
    void Show(int reports) {
        Sales().ShowSaleWithTag("nps_ot", "main_lobby", kSaleTriggeredByTap, false);
        EXPECT_TRUE(RunUntil([&] { return Server().CountRequests("User.updateNpsotStatus") >= reports; }));
        Frames(120);
    }
};

// A failed call is reported again at the next showing; any answer, whatever it holds, counts as the server's
// acknowledgement, so that the game reports the sale no more.
TEST_P(OneTimeSaleTest, TheNextShowingReportsItAgainUntilTheServerHasAnswered) {
    ASSERT_TRUE(RunUntil([] {
        const TWSalesVO* sale = Sales().GetTaggedSale("nps_ot");
        return sale && sale->isAssetReady;
    }));
    Server().AddFault(GetParam(), "User.updateNpsotStatus");
    Show(1);
    const int reports = Server().CountRequests("User.updateNpsotStatus");
    Show(reports);
    const bool answered = GetParam() == server::Fault::Delay || GetParam() == server::Fault::WrongShape;
    const int after = Server().CountRequests("User.updateNpsotStatus");
    EXPECT_EQ(after, answered ? 1 : 2);
    // A well-signed answer of the wrong shape was not carried out, and is not read.
    EXPECT_EQ(MarkedShown(), GetParam() != server::Fault::WrongShape);
    Show(after);
    EXPECT_EQ(Server().CountRequests("User.updateNpsotStatus"), after) << "reported again once answered";
}

std::string FaultName(const testing::TestParamInfo<server::Fault>& info) {
    static const char* const kNames[] = {"Fail", "Lose", "Corrupt", "Delay", "WrongShape"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Reports, OneTimeSaleTest,
                         testing::Values(server::Fault::Fail, server::Fault::Lose, server::Fault::Corrupt,
                                         server::Fault::Delay, server::Fault::WrongShape),
                         FaultName);

} // namespace
