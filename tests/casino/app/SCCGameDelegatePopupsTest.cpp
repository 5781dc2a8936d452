/*
 * Checks how the app's delegate builds popups: framed ones that depend on a widget, and the size
 * of a reward's frame. A delegate that can refuse chosen widgets stands in for the app's own, and
 * the set of refused names is shared with the fixture so that a test can change it between calls.
 */
#include "casino/CasinoFactories.h"
#include "casino/app/SCCGameDelegate.h"
#include "foundation/TreeBuilders.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWCustomPopup.h"
#include "ui/popups/TWGenericPopup.h"
#include "ui/widgets/TWWidgetView.h"

#include <set>

namespace {

/// The app's delegate, unable to make the widgets that a test names.
class WidgetWithholdingDelegate : public sunnyCove::SCCGameDelegate {
public:
    explicit WidgetWithholdingDelegate(std::set<std::string>& withheld) : withheld(withheld) {}

    velisto::Owned<velisto::TWWidgetView> CreateWLWidgetView(Text id) override {
        // A null widget is how the delegate says it cannot make one; other names go on to the
        // app's own code.
        if (withheld.contains(id)) return nullptr;
        return SCCGameDelegate::CreateWLWidgetView(id);
    }

private:
    std::set<std::string>& withheld;
};

class SCCGameDelegatePopupsTest : public test::AppGameTest {
protected:
    // The base class is built before the set, so the delegate may keep the reference here but must
    // not read the set until a test runs.
    SCCGameDelegatePopupsTest() : AppGameTest(std::make_unique<WidgetWithholdingDelegate>(withheld)) {}

    static bool OpensFramedPopup(const std::string& name) {
        // The popup is released at the end of this statement, so just the outcome of the cast is
        // kept.
        return dynamic_cast<tarnwick::TWCustomPopup*>(App().CreateWLPopupObject(name, nullptr).Get()) != nullptr;
    }

    std::set<std::string> withheld;
};

TEST_F(SCCGameDelegatePopupsTest, AFramedPopupOpensOnlyWhenTheWidgetThatFillsItCanBeMade) {
    struct Row {
        const char* popup;
        const char* widget;
    };
    const Row kRows[] = {
        {"GiftCenter", "TWGiftTabWidget"},
        {"SwitchAccountsPopup", "SwitchAccountsWidget"},
        {"LogoutConfirmationPopup", "LogoutConfirmationWidget"},
        {"SubscriptionSaleCalendarPopup", "SubscriptionSaleCalendarWidget"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.popup);
        EXPECT_TRUE(OpensFramedPopup(row.popup));
        // Names stay withheld for later rows, which does no harm as each row uses a widget of its
        // own.
        withheld.insert(row.widget);
        EXPECT_FALSE(OpensFramedPopup(row.popup));
    }
    // Those whose widgets the app always has open without asking.
    EXPECT_TRUE(OpensFramedPopup("IDFAPopup"));
    EXPECT_TRUE(OpensFramedPopup("ReconnectInfoPopup"));
}

TEST_F(SCCGameDelegatePopupsTest, TheAppFramesARewardBigWhereTheCasinosOwnFrameIsMedium) {
    const Ref<EngineDictionary> reward = tree::MakeDictionary({{"coins", "2500"}});
    const auto sizeOf = [](const Ref<tarnwick::TWPopupScreen>& popup) {
        const auto* generic = dynamic_cast<const tarnwick::TWGenericPopup*>(popup.Get());
        EXPECT_NE(generic, nullptr);
        // Small is expected by neither check below, so a popup of the wrong type fails on its size
        // too.
        return generic ? generic->GetConfiguration().popupSize : tarnwick::PopupSize::Small;
    };
    EXPECT_EQ(sizeOf(App().CreatePopupObject("GenericReward", reward.Get())), tarnwick::PopupSize::Big);
    EXPECT_EQ(sizeOf(whitelabel::MakeCasinoPopup(App(), "GenericReward", reward.Get())), tarnwick::PopupSize::Medium);
}

} // namespace
