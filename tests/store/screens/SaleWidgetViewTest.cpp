/*
 * Checks which platform event a sale widget reports when its own close button is pressed and when
 * its popup is revealed. A table sets the tag and the two moment flags on the shared sales
 * manager, makes a fresh widget and compares the event counters before and after the press. The
 * flags and counters outlive a row, so each row sets the flags anew and measures differences.
 */
#include "store/screens/SaleWidgetView.h"

#include "foundation/TreeBuilders.h"
#include "services/ads/TWPlatformEventManager.h"
#include "store/sales/SalesAccess.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "tests/support/AppGameTest.h"

#include <map>

using namespace tarnwick;

namespace {

/// The loaded app, whose platform rules count the events that it is told.
class SaleWidgetViewTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
    }

    /// The widget that the sale popup's factory makes for a sale of the tag, opened from the main lobby.
    static velisto::Owned<velisto::TWWidgetView> Widget(const std::string& tag) {
        Ref<TWSalesVO> sale = TWBasicVO::Build<TWSalesVO>(
            tree::MakeDictionary({{"saleId", "s1"}, {"eventId", "e1"}, {"tag", tag}, {"type", "coin"}}));
        EngineDictionary* params = tree::MakeDictionary({{"initiatedFrom", "main_lobby"}});
        // The sale travels as an object inside the popup's parameters, which are themselves filed
        // under the popup's name; the factory receives the outer dictionary.
        params->Set("salevo", sale.Get());
        EngineDictionary* popups = EngineDictionary::Create();
        popups->Set("SalePopup", params);
        return velisto::SaleWidgetView::Create(popups);
    }
};

// A running moment outranks the tag: "sale" closes as "Sales" on its own but as "OOCFirstFlow"
// while the out-of-coins flag is set. Without a moment "ooc" reports nothing, whereas "loc" still
// reports "LOC".
TEST_F(SaleWidgetViewTest, ItsOwnCloseTellsTheMomentsFlowOrElseTheTagsAndAnOutOfCoinsSaleTellsNoneOutsideItsMoment) {
    constexpr const char* kNames[] = {
        "OOC", "LOC", "Sales", "NPS", "NPS_OT", "PurchaseCart", "OOCFirstFlow", "LOCFirstFlow", "OOCSubsequentFlow"};
    const struct {
        const char* tag;
        bool ooc;
        bool loc;
        const char* close; // The one "PopupClose" reported, or none.
    } kRows[] = {
        {"ooc", false, false, ""},
        {"ooc", true, false, "OOCFirstFlow"},
        {"ooc", false, true, "LOCFirstFlow"},
        {"loc", false, false, "LOC"},
        {"sale", false, false, "Sales"},
        {"nps", false, false, "NPS"},
        {"nps_ot", false, false, "NPS_OT"},
        {"sale", true, false, "OOCFirstFlow"},
        {"ooe", false, false, ""},
        {"ooc_carousel", false, false, ""},
        {"", false, false, ""},
    };
    TWPlatformEventManager& platform = *TWPlatformEventManager::GetInstance();
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::string(row.tag) + (row.ooc ? " ooc" : "") + (row.loc ? " loc" : ""));
        Sales().setIsOOCMoment(row.ooc);
        Sales().setIsLOCMoment(row.loc);
        // With later flows switched off, an out-of-coins moment reports the first flow, so the
        // counter of "OOCSubsequentFlow" must stay still.
        Sales().setSubsequentOOCFlowEnabled(false);
        velisto::Owned<velisto::TWWidgetView> widget = Widget(row.tag);
        auto* sale = dynamic_cast<velisto::SaleWidgetView*>(widget.get());
        ASSERT_NE(sale, nullptr);
        std::map<std::string, int> before;
        for (const char* name : kNames) before[name] = platform.GetTriggerCount(name, "PopupClose");
        sale->CloseButtonPressed();
        for (const char* name : kNames) {
            // The comparison gives 1 for the expected name and 0 for the others, so a second event
            // reported by mistake fails too. An empty expectation equals none of the names and
            // demands no change at all.
            EXPECT_EQ(platform.GetTriggerCount(name, "PopupClose") - before[name], name == std::string(row.close))
                << name;
        }
    }

    // Its popup's opening is reported all the same.
    Sales().setIsOOCMoment(false);
    Sales().setIsLOCMoment(false);
    velisto::Owned<velisto::TWWidgetView> widget = Widget("ooc");
    const int opened = platform.GetTriggerCount("OOC", "PopupOpen");
    // The cast to a reference throws if the factory made another kind of widget, so the call
    // cannot go through a null pointer.
    dynamic_cast<velisto::SaleWidgetView&>(*widget).ParentRevealed();
    EXPECT_EQ(platform.GetTriggerCount("OOC", "PopupOpen"), opened + 1);
}

} // namespace
