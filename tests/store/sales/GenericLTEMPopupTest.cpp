#include "store/sales/GenericLTEMPopup.h"

#include "casino/app/SunnyCoveUtils.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTEventManager.h"
#include "store/sales/SCCLTEMFactory.h"
#include "tests/support/PopupTest.h"

using namespace tarnwick;

namespace {

/// An offer event known to the manager, whose layout names buttons that no sheet draws.
class OfferPopupTest : public test::PopupTest {
protected:
    OfferPopupTest() {
        LTEventManager::GetInstance()->InitManager(MakeRef<sunnyCove::SCCLTEMFactory>().Get());
        const std::string layout = R"({"objects": [{"name": "CloseBtn", "type": "Button", "x": 100, "y": 100,
                                       "w": 40, "h": 40}]})";
        for (const char* device : {"iPhone5", "iPad", "iPhone4"}) {
            test::WriteFile(
                Documents() / "NewLtemResources/spring_2" / (std::string("Offer_layout_") + device + ".json"), layout);
        }
    }

    Ref<LTEMEventVO> Envelope(const std::string& data) {
        Ref<LTEMEventVO> envelope = MakeRef<LTEMEventVO>();
        envelope->InitWithDictionary(tree::Dictionary(velisto::VLSJSONParser::ParseData(
            R"({"eventId": "spring_2", "type": "multiProductPopup", "remainingTime": 3600, "data": )" + data + "}")));
        return envelope;
    }
};

TEST_F(OfferPopupTest, TimesReadAsDaysAndClockDigits) {
    sunnyCove::GenericLTEMPopup popup(Envelope("{}"), false, false);
    const std::pair<std::int64_t, const char*> rows[] = {
        {90061, "1D:01:01:01"}, {3599, "00:59:59"}, {59, "00:00:59"}, {86400, "1D:00:00:00"}, {0, "00:00:00"}};
    for (const auto& [seconds, text] : rows) EXPECT_EQ(popup.FormatTimeForDisplay(seconds), text) << seconds;
}

TEST_F(OfferPopupTest, AnOrdinaryOfferReportsItsEventIdUpToTheFirstUnderscoreAndANewPlayerSaleNone) {
    Ref<LTEMEventVO> shown = Envelope("{}");
    shown->EnableDownloadedEvent();
    sunnyCove::GenericLTEMPopup ordinary(shown, false, false);
    EXPECT_EQ(sunnyCove::SunnyCoveUtils::GetInstance()->getSaleAnalyticsEventIDForGUI(), "spring");
    sunnyCove::GenericLTEMPopup newPlayer(Envelope(R"({"isNPSSale": true})"), true, false);
    EXPECT_EQ(sunnyCove::SunnyCoveUtils::GetInstance()->getSaleAnalyticsEventIDForGUI(), "");
}

TEST_F(OfferPopupTest, ALayoutWithMissingPicturesIsReportedAndTheSecondFailureEndsTheEvent) {
    Ref<LTEMEventVO> envelope = Envelope(R"({"resourceName": "Offer"})");
    Show(MakeRef<sunnyCove::GenericLTEMPopup>(envelope, false, false));
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_FALSE(envelope->IsEventDisabled());
    Show(MakeRef<sunnyCove::GenericLTEMPopup>(envelope, false, false));
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_TRUE(envelope->IsEventDisabled());
    EXPECT_EQ(sunnyCove::SunnyCoveUtils::GetInstance()->getLtemRetryCount(), 2);
}

} // namespace
