#include "services/ads/TWGeneralAdDummyPopup.h"

#include "host/views/NativeViews.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWGenericPopup.h"
#include "ui/popups/TWGenericPopupConfiguration.h"
#include "ui/popups/TWPopupManager.h"

namespace velisto {
namespace {

constexpr const char* kHudView = "HudView";

/// A machine's page on show with its HUD, as the placeholder of a reveal finds it.
class PlaceholderOverAMachine : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss\n"
             "open machine S_CoralQueen\n"
             "wait screen S_CoralQueen\n"
             "wait frames 300\n"
             "page send {\"event\":\"machine_loaded\"}\n"
             "wait ready hud_back_button");
    }

    bool HudShown() { return Host().Find<host::NativeViews>()->IsShown(kHudView); }

    Ref<tarnwick::TWPopupScreen> Open(Ref<tarnwick::TWPopupScreen> popup, const std::string& name) {
        tarnwick::TWPopupManager::GetInstance()->AddPopup(popup, true);
        Play("wait popup " + name);
        return popup;
    }
};

// The placeholder hides the page twice over; however its stay ends, and whatever popup came and went above it, the
// page and the HUD over it come back together once the last of them has gone, and not before.
TEST_F(PlaceholderOverAMachine, ThePageAndItsHudComeBackOnceTheLastPopupOverThemHasGone) {
    const struct {
        const char* name;
        bool withPopupAbove;
        bool placeholderClosesFirst;
    } rows[] = {
        {"alone", false, true},
        {"a popup above it that closes first", true, false},
        {"a popup above it that outlasts it", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Ref<tarnwick::TWPopupScreen> placeholder =
            Open(MakeRef<TWGeneralAdDummyPopup>(), "TWGeneralAdDummyPopup");
        EXPECT_FALSE(HudShown());
        Play("expect page.shown false");
        if (row.withPopupAbove) {
            const Ref<tarnwick::TWPopupScreen> above =
                Open(MakeRef<tarnwick::TWGenericPopup>(tarnwick::TWGenericPopupConfiguration{}), "TWGenericPopup");
            (row.placeholderClosesFirst ? placeholder : above)->ClosePopUp();
            Play(row.placeholderClosesFirst ? "wait popup TWGenericPopup" : "wait popup TWGeneralAdDummyPopup");
            EXPECT_FALSE(HudShown()) << "a popup is still up";
            Play("expect page.shown false");
            (row.placeholderClosesFirst ? above : placeholder)->ClosePopUp();
        } else {
            placeholder->ClosePopUp();
        }
        Play("wait popup none\nwait frames 60");
        EXPECT_TRUE(HudShown());
        Play("expect page.shown true\nwait ready hud_back_button\nwait ready hud_settings_button");
    }
}

} // namespace
} // namespace velisto
