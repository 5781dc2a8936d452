/*
 * Exercises a sale popup from construction to close: how it writes remaining time, which event id
 * it leaves for analytics, how it fails when pictures are missing, and which GUI events it queues.
 * The fixture sets up the event manager and writes two layouts to disk; each test then wraps a
 * JSON string in an event record and builds popups from it. The results are read back mostly
 * through singletons, so the order of steps within a test matters.
 */
#include "store/sales/GenericLTEMPopup.h"

#include "casino/app/SunnyCoveUtils.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "store/sales/InAppOfferVO.h"
#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTEventManager.h"
#include "store/sales/SCCLTEMFactory.h"
#include "tests/support/PopupTest.h"
#include "tests/support/QueuedEvents.h"

using namespace tarnwick;

namespace {

/// An offer event known to the manager, whose layout names buttons that no sheet draws.
class OfferPopupTest : public test::PopupTest {
protected:
    OfferPopupTest() {
        LTEventManager::GetInstance()->InitManager(MakeRef<sunnyCove::SCCLTEMFactory>().Get());
        const std::string layout = R"({"objects": [{"name": "CloseBtn", "type": "Button", "x": 100, "y": 100,
                                       "w": 40, "h": 40}]})";
        // A layout of labels alone draws no picture, so it always opens.
        const std::string labels = R"({"objects": [{"name": "PopupTimer", "type": "Label", "x": 100, "y": 100,
                                       "w": 200, "h": 40}]})";
        for (const char* device : {"iPhone5", "iPad", "iPhone4"}) {
            const std::string file = std::string("_layout_") + device + ".json";
            // The folder matches the event id in `Envelope`, and the file prefix is what a test
            // passes as `resourceName`: "Offer" on an iPad gives Offer_layout_iPad.json.
            test::WriteFile(Documents() / "NewLtemResources/spring_2" / ("Offer" + file), layout);
            test::WriteFile(Documents() / "NewLtemResources/spring_2" / ("Labels" + file), labels);
        }
    }

    /// The GUI events reported under the offer's own screen name.
    static std::vector<std::string> ScreenEvents(const std::string& screen) {
        std::vector<std::string> events;
        for (const std::string& event : test::QueuedEvents()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The closing slash keeps a screen called "spring_sale2" out of the results for
            // "spring_sale".
            if (event.rfind("gui/" + screen + "/", 0) == 0) events.push_back(event);
        }
        return events;
    }

    // `data` is spliced in unquoted, so it must be a complete JSON value; pass "{}" when the offer
    // needs no settings.
    Ref<LTEMEventVO> Envelope(const std::string& data) {
        Ref<LTEMEventVO> envelope = MakeRef<LTEMEventVO>();
        envelope->InitWithDictionary(tree::Dictionary(velisto::VLSJSONParser::ParseData(
            R"({"eventId": "spring_2", "type": "multiProductPopup", "remainingTime": 3600, "data": )" + data + "}")));
        return envelope;
    }
};

TEST_F(OfferPopupTest, TimesReadAsDaysAndClockDigits) {
    sunnyCove::GenericLTEMPopup popup(Envelope("{}"), false, false);
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The day part appears only from a full day
    // on, while hours stay as "00" even at zero.
    const std::pair<std::int64_t, const char*> rows[] = {
        {90061, "1D:01:01:01"}, {3599, "00:59:59"}, {59, "00:00:59"}, {86400, "1D:00:00:00"}, {0, "00:00:00"}};
    for (const auto& [seconds, text] : rows) EXPECT_EQ(popup.FormatTimeForDisplay(seconds), text) << seconds;
}

TEST_F(OfferPopupTest, AnOrdinaryOfferReportsItsEventIdUpToTheFirstUnderscoreAndANewPlayerSaleNone) {
    Ref<LTEMEventVO> shown = Envelope("{}");
    shown->EnableDownloadedEvent();
    sunnyCove::GenericLTEMPopup ordinary(shown, false, false);
    EXPECT_EQ(sunnyCove::SunnyCoveUtils::GetInstance()->getSaleAnalyticsEventIDForGUI(), "spring");
    // The id is still "spring" from the popup above, so the empty result shows that building this
    // one clears it.
    sunnyCove::GenericLTEMPopup newPlayer(Envelope(R"({"isNPSSale": true})"), true, false);
    EXPECT_EQ(sunnyCove::SunnyCoveUtils::GetInstance()->getSaleAnalyticsEventIDForGUI(), "");
}

TEST_F(OfferPopupTest, ALayoutWithMissingPicturesIsReportedAndTheSecondFailureEndsTheEvent) {
    Ref<LTEMEventVO> envelope = Envelope(R"({"resourceName": "Offer"})");
    Show(MakeRef<sunnyCove::GenericLTEMPopup>(envelope, false, false));
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_FALSE(envelope->IsEventDisabled());
    // Each attempt needs a new popup but the same envelope, because the disabled flag is read from
    // the envelope while the retry count sits in the singleton.
    Show(MakeRef<sunnyCove::GenericLTEMPopup>(envelope, false, false));
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_TRUE(envelope->IsEventDisabled());
    EXPECT_EQ(sunnyCove::SunnyCoveUtils::GetInstance()->getLtemRetryCount(), 2);
}

TEST_F(OfferPopupTest, TheScreenEventsOfAnOfferCarryItsEventIdAsTheSecondValue) {
    const std::string from = "open_from_" + TWGame::GetTWGameDelegate()->getActiveScreenName();
    // category/action/label/value1/value2/value3/coins/xp/other; the balances stay empty.
    const auto event = [&](const char* action, const char* eventId) {
        // With the id "spring" the text ends in "/spring////", four empty fields after value2; an
        // empty id leaves five slashes in a row.
        return std::string("gui/spring_sale/") + action + "/" + from + "/" + eventId + "////";
    };
    const struct {
        const char* what;
        bool byTrigger;
        bool bought;
        std::vector<std::string> events;
    } kRows[] = {
        {"opened by the player", false, false, {event("open", "spring"), event("close", "spring")}},
        {"opened by a trigger", true, false, {event("trigger", "spring"), event("close", "spring")}},
        // The purchase uses the event id up, so the close that follows carries none.
        {"bought", false, true, {event("open", "spring"), event("purchase", "spring"), event("close", "")}},
    };
    Ref<LTEMEventVO> envelope = Envelope(R"({"resourceName": "Labels", "saleAnalyticsName": "spring_sale"})");
    envelope->EnableDownloadedEvent();
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.what);
        // Events of earlier rows stay in the queue, so the count taken here marks where this row's
        // own begin. If the first row starts at 0 and adds two, the second compares from index 2.
        const std::size_t before = ScreenEvents("spring_sale").size();
        Ref<sunnyCove::GenericLTEMPopup> popup = MakeRef<sunnyCove::GenericLTEMPopup>(envelope, row.byTrigger, false);
        Show(popup);
        ASSERT_TRUE(PopupStaysOpen());
        if (row.bought) {
            // As the buy button leaves it for the purchase that follows.
            sunnyCove::SunnyCoveUtils::GetInstance()->setSaleAnalyticsNameForGUI("spring_sale");
            // The watch has to be in place before the success is posted, and the frames run before
            // the close so that "purchase" is queued ahead of it.
            LTEventManager::GetInstance()->WatchForLTEMPurchase(MakeRef<InAppOfferVO>().Get());
            velisto::Post(LTEventManager::ItemPurchaseSuccess);
            Frames(2);
        }
        // The "Labels" layout has no button to press, so the handler is called directly.
        popup->CloseButtonClicked(nullptr);
        EXPECT_FALSE(PopupStaysOpen());
        const std::vector<std::string> events = ScreenEvents("spring_sale");
        EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(before), events.end()),
                  row.events);
    }
}

} // namespace
