/*
 * Checks how a TWCustomPopup consults its widgets before it closes. The popup gets two guests from
 * the fixture's factories, and both write what they hear into one shared list, so that the tests
 * can compare the order across widgets. The fixture's flags decide whether a guest agrees to a
 * close and whether it takes the back key as one.
 */
#include "ui/popups/TWCustomPopup.h"

#include "tests/support/PopupTest.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class Guest : public velisto::TWWidgetView, public velisto::TWWidgetViewParentWrapper {
public:
    // The flags are held by reference, so a test can change an answer while the popup is up, as
    // the back key test does with agrees. The fixture owns them and must outlive the guests.
    Guest(const std::string& id, std::vector<std::string>& heard, const bool& agrees, const bool& takesBack)
        : TWWidgetView(id), heard(heard), agrees(agrees), takesBack(takesBack) {}

    void ClosingParent() override { Hear("closing"); }
    void ParentDismissed() override { Hear("dismissed"); }
    void UpdateState(const std::string& state) override { Hear(state); }
    bool TakesBackKeyAsClose() const override { return takesBack; }
    bool ShouldInitiateCloseAction() override {
        Hear("asked");
        return agrees;
    }

private:
    void Hear(const std::string& event) { heard.push_back(GetWidgetId() + ' ' + event); }

    std::vector<std::string>& heard;
    const bool& agrees;
    const bool& takesBack;
};

class CustomPopup : public test::PopupTest {
protected:
    CustomPopup() {
        popup->widgetPrefix = "My";
        game.widgets["MyFirst"] = [this] { return velisto::MakeOwned<Guest>("1", heard, agrees, firstTakesBack); };
        game.widgets["MySecond"] = [this] { return velisto::MakeOwned<Guest>("2", heard, agrees, secondTakesBack); };
    }

    std::vector<std::string> heard;
    bool agrees = true;
    bool firstTakesBack = false;
    bool secondTakesBack = false;
    Ref<TWCustomPopup> popup = MakeRef<TWCustomPopup>("SampleWidgetHost", PopupSize::Medium);
};

TEST_F(CustomPopup, TellsEveryWidgetOfACloseButStopsAskingAtTheFirstRefusal) {
    agrees = false;
    Show(popup);
    Tap("CloseBtnMediumBg");
    EXPECT_TRUE(PopupStaysOpen());
    EXPECT_THAT(heard, ElementsAre("1 closing", "1 asked", "2 closing"));

    heard.clear();
    // With neither guest taking the back key as a close, it dismisses the popup without asking,
    // although agrees is still false.
    Host().PressBack();
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_THAT(heard, ElementsAre("1 dismissed", "2 dismissed"));
}

TEST_F(CustomPopup, TakesTheBackKeyAsItsCloseButtonWhenOneWidgetAsks) {
    // One guest is enough to turn the back key into a close request to both, so the first guest's
    // refusal now holds the popup open.
    secondTakesBack = true;
    agrees = false;
    Show(popup);
    Host().PressBack();
    EXPECT_TRUE(PopupStaysOpen());
    EXPECT_THAT(heard, ElementsAre("1 closing", "1 asked", "2 closing"));

    heard.clear();
    agrees = true;
    Host().PressBack();
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_THAT(heard, ElementsAre("1 closing", "1 asked", "2 closing", "2 asked", "1 dismissed", "2 dismissed"));
}

TEST_F(CustomPopup, LeavesClosingToItsWidgetsWhenKeptOpen) {
    // The guests agree here, and still the close button leaves the popup up; it goes when
    // TriggerClose is called.
    popup->keepOpenOnClose = true;
    Show(popup);
    popup->UpdateState("busy");
    EXPECT_THAT(heard, ElementsAre("1 busy", "2 busy"));
    Tap("CloseBtnMediumBg");
    EXPECT_TRUE(PopupStaysOpen());
    popup->TriggerClose();
    EXPECT_FALSE(PopupStaysOpen());
}

TEST_F(CustomPopup, HidesItsCloseButtonAndIgnoresTheBackKeyWhenNotClosable) {
    popup->closable = false;
    Show(popup);
    EXPECT_TRUE(IsShown("CoverMediumBg"));
    EXPECT_FALSE(IsShown("CloseBtnMediumBg"));
    Host().PressBack();
    EXPECT_TRUE(PopupStaysOpen());
}

} // namespace
} // namespace tarnwick
