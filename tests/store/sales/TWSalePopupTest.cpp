/*
 * Checks the sale popup at two levels. SalePopupTest puts an unpacked pack and its checksum on
 * disk, builds the sale from the package's data and opens the popup directly, to test its buttons,
 * countdown and closing. SaleCloseFlowsTest runs the whole app and checks what closing the popup
 * sets off: which "PopupClose" is reported, which game event is raised and whether the
 * out-of-coins or similar moment flags on the sales manager are cleared.
 */
#include "store/sales/TWSalePopup.h"

#include "casino/app/SCCGameDelegate.h"
#include "core/TWGame.h"
#include "data/player/TWUserData.h"
#include "engine/base/Clock.h"
#include "foundation/MD5.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "services/ads/TWPlatformEventManager.h"
#include "store/sales/SalesAccess.h"
#include "store/sales/TWSaleEvent.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/PopupTest.h"
#include "ui/popups/TWPopupManager.h"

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
        // The sale counts as ready when the checksum recorded under its name agrees with the one
        // in its data. Both are taken from the archive that was just unpacked, so a rebuilt
        // archive needs no change here.
        Sales().getLocalData()->Set("spring", Parse("{\"checksum\":\"" + checksum + "\"}"));
    }

    static EngineDictionary* Parse(const std::string& json) {
        return tree::Dictionary(velisto::VLSJSONParser::ParseData(json));
    }

    // Builds a new object from the same data at each call, so two results are equal in content but
    // are different sales to code that compares pointers.
    Ref<TWSalesVO> SpringSale() {
        const std::string data = test::ReadFile(test::SourceDirectory() / "assets/data/sales.json");
        EngineDictionary* sale = tree::Dictionary(tree::At(tree::Array(Parse(data), "sales"), 0));
        // The data's own checksum is replaced before the sale is built, because isAssetReady has
        // to come out true without a download.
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
    // Leaves exactly 90061 seconds, which is 86400 + 3600 + 60 + 1: one day, one hour, one minute
    // and one second.
    engine::Clock::Advance(std::chrono::seconds(sale->GetRemainingTime(nullptr) - 90061));
    EXPECT_EQ(popup->RemainingTimeString(), "1D:01:01:01");
    // Takes off one day, 86400 seconds. With 3661 left the text drops its day part instead of
    // showing 0D.
    engine::Clock::Advance(std::chrono::seconds(90061 - 3661));
    EXPECT_EQ(popup->RemainingTimeString(), "01:01:01");
    EXPECT_TRUE(PopupStaysOpen());

    Tap("CloseBtn");
    EXPECT_FALSE(PopupStaysOpen());
}

TEST_F(SalePopupTest, APackBoughtUpToItsLimitShowsItsMarkAndBuysNothing) {
    // The player's record has to be in place before the popup is built. The count belongs to the
    // sale event and not to a single pack, so one purchase uses up the limit and the packs at
    // index 0 and 2 both show the mark.
    TWGame::GetUserData()->getParameters()->Set("saleData", Parse(R"({"spring_spring_1":{"count":"1"}})"));
    Ref<TWSalePopup> popup = MakeRef<TWSalePopup>(SpringSale(), kSaleTriggeredByTap, "main_lobby");
    Show(popup);
    EXPECT_TRUE(IsShown("purchasedBo_packIndex0"));
    EXPECT_TRUE(IsShown("purchasedBo_packIndex2"));
    const std::size_t queued = Sales().getEventTracker()->PendingCount();
    Tap("buy_packIndex0");
    Frames(2);
    // A purchase would have queued a click for the tracker, as the next test shows, so an
    // unchanged count means that the tap was ignored.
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
    // This sale has the same content as the shown one but is another object, so the popup must
    // tell them apart by identity and not by name or id.
    velisto::Post(TWSalesManager::TWSalesManagerSaleDisabled, SpringSale());
    EXPECT_TRUE(PopupStaysOpen());
    velisto::Post(TWSalesManager::TWSalesManagerSaleDisabled, sale);
    EXPECT_FALSE(PopupStaysOpen());
}

/// Keeps the name of every game event that reaches the app.
class EventsKept : public sunnyCove::SCCGameDelegate {
public:
    explicit EventsKept(std::vector<std::string>& events) : events(events) {}

    void HandleEvent(Text name) override {
        events.push_back(name);
        // Passed on after it is noted, so the app still acts on the event and its flows run as
        // usual.
        SCCGameDelegate::HandleEvent(name);
    }

private:
    std::vector<std::string>& events;
};

/// The app with the server's sales and rules, the spring sale downloaded.
class SaleCloseFlowsTest : public test::AppGameTest {
protected:
    // The base is constructed before the member `events`, so EventsKept may do no more than bind
    // the reference here; no event may reach it until this constructor has finished.
    SaleCloseFlowsTest() : AppGameTest(std::make_unique<EventsKept>(events)) {}

    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
        // The popup is built from the unpacked pack, so the tests must not open it before the
        // download has ended.
        ASSERT_TRUE(RunUntil([] {
            const TWSalesVO* sale = Sales().GetTaggedSale(TWSalesVO::Tag::SALE);
            return sale && sale->isAssetReady;
        }));
    }

    int Raised(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    std::vector<std::string> events;
};

TEST_F(SaleCloseFlowsTest, TheCloseButtonTellsTheMomentsFlowOrElseTheTagsAndTheBackKeyOnlyEndsTheMoment) {
    // Every name is watched for every row, so a close that also reports a second flow fails as
    // well as one that reports the wrong flow.
    constexpr const char* kCloseNames[] = {"Sales",       "NPS", "NPS_OT", "LOC", "OOCFirstFlow", "OOCSubsequentFlow",
                                           "LOCFirstFlow"};
    const struct {
        const char* tag;
        bool ooc;
        bool loc;
        bool subsequentOoc;
        bool subscriptionTriggered;
        const char* close; // The "PopupClose" reported, or none.
        const char* event; // The game event raised, or none.
    } kRows[] = {
        {"sale", false, false, false, false, "Sales", "TRIGGER_SUBSCRIPTION_FLOW"},
        {"nps", false, false, false, false, "NPS", "TRIGGER_SUBSCRIPTION_FLOW"},
        {"nps_ot", false, false, false, false, "NPS_OT", ""},
        {"loc", false, false, false, false, "LOC", ""},
        {"ooc", false, false, false, false, "", ""},
        {"ooe", false, false, false, false, "", ""},
        // A moment's flow takes the place of the tag's.
        {"sale", true, false, false, false, "OOCFirstFlow", ""},
        {"sale", true, false, true, false, "OOCSubsequentFlow", ""},
        {"nps", false, true, false, false, "LOCFirstFlow", ""},
        // The subscription sale of a moment hands over to the sales, and keeps the moment for the spring sale that
        // the app finds to show, which takes the moment's flow.
        {"subscription", true, false, false, true, "", "TRIGGER_SALE_FLOW"},
    };
    TWPlatformEventManager& platform = *TWPlatformEventManager::GetInstance();
    // Looked up once and kept. The rows below change the tag of this same object, which the
    // manager goes on holding, so the first tag is saved and put back at the end.
    TWSalesVO& sale = *Sales().GetTaggedSale(TWSalesVO::Tag::SALE);
    const std::string tag = sale.tag;
    const auto open = [&] {
        TWPopupManager::GetInstance()->AddPopup(MakeRef<TWSalePopup>(&sale, kSaleTriggeredByTap, "main_lobby").Get());
        Play("wait popup TWSalePopup\nwait ready CloseBtn");
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::string(row.tag) + (row.ooc ? " ooc" : "") + (row.loc ? " loc" : ""));
        sale.tag = row.tag;
        // All flags are set again for each row, since closing the popup changes some of them and
        // the manager is shared by the rows.
        Sales().setIsOOCMoment(row.ooc);
        Sales().setIsLOCMoment(row.loc);
        Sales().setSubsequentOOCFlowEnabled(row.subsequentOoc);
        Sales().setIsSubscriptionSaleTriggered(row.subscriptionTriggered);
        Sales().setIsNPSAvailable(false);
        open();
        std::map<std::string, int> before;
        // Trigger counts add up over the rows, so each row compares the difference from here.
        for (const char* name : kCloseNames) before[name] = platform.GetTriggerCount(name, "PopupClose");
        // Cleared after the popup is open, so that events raised by opening it are not counted as
        // caused by the close.
        events.clear();

        Play("tap CloseBtn\nwait frames 40");
        for (const char* name : kCloseNames) {
            // The comparison on the right is 0 or 1: the row's own name must be reported exactly
            // once and the others not at all. An empty name expects no report.
            EXPECT_EQ(platform.GetTriggerCount(name, "PopupClose") - before[name], name == std::string(row.close))
                << name;
        }
        EXPECT_EQ(Raised("TRIGGER_SUBSCRIPTION_FLOW"), row.event == std::string("TRIGGER_SUBSCRIPTION_FLOW"));
        EXPECT_EQ(Raised("TRIGGER_SALE_FLOW"), row.event == std::string("TRIGGER_SALE_FLOW"));
        EXPECT_EQ(Sales().getIsOOCMoment(), row.subscriptionTriggered && row.ooc) << "only a subscription keeps it";
        EXPECT_FALSE(Sales().getIsLOCMoment());
        Play("dismiss");
    }

    sale.tag = TWSalesVO::Tag::SALE;
    // An out-of-coins moment would report OOCFirstFlow on the close button, as in the table. The
    // back key must leave that count alone and raise no subscription flow, yet still clear the
    // moment.
    Sales().setIsOOCMoment(true);
    Sales().setIsSubscriptionSaleTriggered(false);
    open();
    const int firstFlows = platform.GetTriggerCount("OOCFirstFlow", "PopupClose");
    events.clear();
    Play("back\nwait frames 40");
    EXPECT_EQ(platform.GetTriggerCount("OOCFirstFlow", "PopupClose"), firstFlows);
    EXPECT_EQ(Raised("TRIGGER_SUBSCRIPTION_FLOW"), 0);
    EXPECT_FALSE(Sales().getIsOOCMoment());
    Play("dismiss");
    sale.tag = tag;
}

} // namespace
