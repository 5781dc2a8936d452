/*
 * Builds notices by id through the app object, then checks the class that comes back and the text
 * on its labels. The bet amount reaches its notice through the app's shared popup parameters,
 * which outlive a single build, so building the notice also has to use the value up.
 */
#include "casino/app/SCCGameDelegate.h"
#include "display/text/TWBMFontLabel.h"
#include "engine/base/EngineString.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/GenericInfoWidget.h"
#include "ui/popups/GenericTextDisplayPopup.h"
#include "ui/widgets/LoadingBGView.h"

using namespace tarnwick;

namespace {

class WLGameDelegateNoticesTest : public test::AppGameTest {
protected:
    static std::string Label(const velisto::TWWidgetView& view, const std::string& name) {
        const auto* label = view.GetLayoutObjectByName<velisto::TWBMFontLabel>(name);
        // The placeholder keeps a missing label apart from an empty one, since empty text is an
        // expected result below.
        return label ? label->GetText() : "(no label)";
    }
};

TEST_F(WLGameDelegateNoticesTest, EachNoticeIsBuiltWithItsTextsUnderItsId) {
    const struct {
        const char* id;
        const char* title;
    } rows[] = {
        {"BetUnlockGenericInfoWidget", "MAX BET UNLOCKED!"},
        {"ErrorReloadGenericInfoWidget", "OOPS!"},
        {"ReconnectGenericInfoWidget", "LOGIN ERROR"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const velisto::Owned<velisto::TWWidgetView> view = App().CreateWidgetView(row.id);
        ASSERT_NE(dynamic_cast<GenericInfoWidget*>(view.get()), nullptr);
        EXPECT_EQ(Label(*view, "Title"), row.title);
    }
    EXPECT_NE(dynamic_cast<LoadingBGView*>(App().CreateWidgetView("LoadingBgWidget").get()), nullptr);
    EXPECT_NE(dynamic_cast<sunnyCove::GenericTextDisplayPopup*>(
                  App().CreatePopupObject("PlatformBlockedPopup", nullptr).Get()),
              nullptr);
}

TEST_F(WLGameDelegateNoticesTest, TheBetUnlockNoticeTakesItsBetOutOfThePopupParametersEvenAnEmptyOne) {
    // The digits come out grouped, 1500000 as 1,500,000, while an empty bet stays empty instead of
    // turning into a zero.
    const struct {
        const char* bet;
        const char* shown;
    } rows[] = {{"1500000", "1,500,000"}, {"", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bet);
        App().getPopupParams()->Set("maxbetvalue", EngineString::Create(row.bet));
        const velisto::Owned<velisto::TWWidgetView> view = App().CreateWidgetView("BetUnlockGenericInfoWidget");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Label(*view, "BetValue"), row.shown);
        // The key must be gone even when its value was empty, or a later notice would show an old
        // bet.
        EXPECT_FALSE(App().getPopupParams()->Contains("maxbetvalue"));
    }
    // The loop has left no bet behind, so this build covers the absent key: the label is still
    // there, with no text.
    const velisto::Owned<velisto::TWWidgetView> withoutBet = App().CreateWidgetView("BetUnlockGenericInfoWidget");
    EXPECT_EQ(Label(*withoutBet, "BetValue"), "");
}

} // namespace
