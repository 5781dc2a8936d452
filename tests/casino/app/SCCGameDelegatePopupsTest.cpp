#include "casino/app/SCCGameDelegate.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWCustomPopup.h"
#include "ui/widgets/TWWidgetView.h"

#include <set>

namespace {

/// The app's delegate, able to make the widgets that a test names as well as its own.
class WidgetGivingDelegate : public sunnyCove::SCCGameDelegate {
public:
    explicit WidgetGivingDelegate(std::set<std::string>& given) : given(given) {}

    velisto::Owned<velisto::TWWidgetView> CreateWLWidgetView(Text id) override {
        if (given.contains(id)) return velisto::MakeOwned<velisto::TWWidgetView>(id);
        return SCCGameDelegate::CreateWLWidgetView(id);
    }

private:
    std::set<std::string>& given;
};

class SCCGameDelegatePopupsTest : public test::AppGameTest {
protected:
    SCCGameDelegatePopupsTest() : AppGameTest(std::make_unique<WidgetGivingDelegate>(given)) {}

    static bool OpensFramedPopup(const std::string& name) {
        return dynamic_cast<tarnwick::TWCustomPopup*>(App().CreateWLPopupObject(name, nullptr).Get()) != nullptr;
    }

    std::set<std::string> given;
};

TEST_F(SCCGameDelegatePopupsTest, AFramedPopupOpensOnlyWhenTheWidgetThatFillsItCanBeMade) {
    struct Row {
        const char* popup;
        const char* widget;
    };
    const Row kRows[] = {
        {"GiftCenter", "TWGiftTabWidget"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.popup);
        EXPECT_FALSE(OpensFramedPopup(row.popup));
        given.insert(row.widget);
        EXPECT_TRUE(OpensFramedPopup(row.popup));
    }
    // Those whose widgets the app always has open without asking.
    EXPECT_TRUE(OpensFramedPopup("IDFAPopup"));
    EXPECT_TRUE(OpensFramedPopup("ReconnectInfoPopup"));
    for (const char* built :
         {"SwitchAccountsPopup", "LogoutConfirmationPopup", "DeleteMyAccountPopup", "SubscriptionSaleCalendarPopup"})
        EXPECT_TRUE(OpensFramedPopup(built)) << built;
}

} // namespace
