#include "ui/popups/GenericTextDisplayPopup.h"

#include "display/screens/DisplayInspector.h"
#include "display/text/TWBMFontLabel.h"
#include "host/Host.h"
#include "tests/support/PopupTest.h"
#include "ui/popups/TWPopupManager.h"

namespace sunnyCove {
namespace {

class GenericTextDisplayPopupTest : public test::PopupTest {
protected:
    /// Whether the popup has gone within a few frames, which is too soon for a shrinking tween.
    bool GoneAtOnce() {
        Frames(3);
        return !popup->getExitingPopUp() && tarnwick::TWPopupManager::GetInstance()->PollIdleStatus();
    }

    Ref<GenericTextDisplayPopup> popup;
};

TEST_F(GenericTextDisplayPopupTest, ShowsItsTextCentredAtASmallerScale) {
    popup = MakeRef<GenericTextDisplayPopup>("This game does not run on your device.");
    Show(popup);
    Shot("text_display");
    const auto text = velisto::DisplayInspector::Find("DisplayText");
    ASSERT_TRUE(text && text->shown);
    const auto* label = dynamic_cast<velisto::TWBMFontLabel*>(text->drawable);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "This game does not run on your device.");
    EXPECT_FLOAT_EQ(label->GetScaleFromCenter(), 0.4f);
}

TEST_F(GenericTextDisplayPopupTest, EveryWayOutDismissesItAtOnce) {
    // An empty name stands for the back key.
    for (const std::string button : {"Ok", "CloseBtnSmallBg", ""}) {
        popup = MakeRef<GenericTextDisplayPopup>("Not here.");
        Show(popup);
        button.empty() ? Host().PressBack() : Tap(button);
        EXPECT_TRUE(GoneAtOnce()) << button;
    }
}

TEST_F(GenericTextDisplayPopupTest, ATapOffTheCloseButtonsCornerWithinItsWidthDismissesIt) {
    popup = MakeRef<GenericTextDisplayPopup>("Not here.");
    Show(popup);
    // Three quarters of its size past its right and top edges, in margins of its width.
    TapBeside("CloseBtnSmallBg", 1.25f, 1.25f);
    EXPECT_TRUE(GoneAtOnce());
}

TEST_F(GenericTextDisplayPopupTest, AnEmptyTextLeavesWithoutLoadingItsLayout) {
    popup = MakeRef<GenericTextDisplayPopup>("");
    tarnwick::TWPopupManager::GetInstance()->AddPopup(popup);
    EXPECT_FALSE(velisto::DisplayInspector::Find("Ok"));
    EXPECT_TRUE(GoneAtOnce());
}

} // namespace
} // namespace sunnyCove
