/*
 * Builds popups from a TWGenericPopupConfiguration and checks their texts, buttons, frames and
 * ways of closing. Buttons and close actions get callbacks that append to one list of notes, whose
 * content and order show what ran. The content's widget is looked up as SettingsController, which
 * is there while the popup is up and gone after a close.
 */
#include "ui/popups/TWGenericPopup.h"

#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "tests/support/PopupTest.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class GenericPopup : public test::PopupTest, public virtual CallbackTarget {
protected:
    Callback Note(std::string what) {
        // The text is captured by copy, as the callback runs after Note has returned. The value
        // the popup passes is added to it: "collect " with 7 gives "collect 7".
        return {this, [this, what](EngineObject* value) { notes.push_back(what + tree::Text(value)); }};
    }

    TWGenericPopupConfiguration Sample() {
        TWGenericPopupConfiguration configuration;
        configuration.contentLayoutName = "SampleContent_layout_widget";
        configuration.fontConfigFile = "SampleContentFontConfig.json";
        configuration.closeNotificationName = "Sample::ClosePopup";
        return configuration;
    }

    void ShowWithCloseAction(TWGenericPopupConfiguration configuration) {
        const auto popup = MakeRef<TWGenericPopup>(std::move(configuration));
        popup->SetCloseAction(Note("closed"));
        Show(popup);
    }

    std::vector<std::string> notes;
};

TEST_F(GenericPopup, FillsItsContentFromTheConfigurationAndThePopupTexts) {
    TWGenericPopupConfiguration configuration = Sample();
    configuration.labelsText = {{"Amount", "2,500"}, {"NoSuchLabel", "x"}};
    configuration.buttonsData["CoinFlyBtn"] = {Note("collect "), EngineString::Create("7")};
    configuration.genericButtonsData["Later"] = {Note("later"), "LATER"};
    velisto::Observe("CoinFlyCoordinates", this, [this](EngineDictionary* point) {
        notes.push_back("fly to " + std::to_string(tree::Int(point, "XValue")));
    });
    ShowWithCloseAction(std::move(configuration));
    Shot("generic_popup");

    EXPECT_TRUE(IsShown("MediumBg"));
    for (const char* absent : {"BigBg", "CoverMediumBg", "PatchMediumBg"}) EXPECT_FALSE(IsShown(absent)) << absent;
    EXPECT_EQ(LabelText("Amount"), "2,500");
    // The configuration gives no entry for this label: its text comes from the popup texts under
    // the label's own name.
    EXPECT_EQ(LabelText("feedbackThanksPopupTitle"), "Thank you for\nyour feedback!");
    Tap("CoinFlyBtn");
    Tap("Later");
    // The coordinates are posted before the button's own callback runs, so the flight is noted
    // ahead of the collection.
    EXPECT_THAT(notes, ElementsAre("fly to 210", "collect 7", "later"));
}

TEST_F(GenericPopup, RunsItsCloseActionExceptWhenClosedByNotification) {
    const std::pair<std::function<void()>, std::size_t> roads[] = {
        {[&] { Tap("CloseBtnMediumBg"); }, 1},
        {[&] { Host().PressBack(); }, 1},
        {[] { velisto::Post("Sample::ClosePopup"); }, 0},
    };
    for (const auto& [close, closeActions] : roads) {
        notes.clear();
        ShowWithCloseAction(Sample());
        close();
        EXPECT_FALSE(PopupStaysOpen());
        EXPECT_EQ(notes.size(), closeActions);
        // The controller must go with the popup, or the next round could find the old one under
        // the same name.
        EXPECT_EQ(velisto::TWWidgetsManager::GetController("SettingsController"), nullptr);
    }
}

TEST_F(GenericPopup, LetsItsButtonDataTakeOverTheCloseButton) {
    TWGenericPopupConfiguration configuration = Sample();
    // Data under CloseBtn takes over the button laid out as CloseBtnMediumBg, so neither the close
    // nor the close action follows the tap.
    configuration.buttonsData["CloseBtn"] = {Note("own")};
    ShowWithCloseAction(std::move(configuration));
    Tap("CloseBtnMediumBg");
    EXPECT_TRUE(PopupStaysOpen());
    EXPECT_THAT(notes, ElementsAre("own"));
}

TEST_F(GenericPopup, PulsesAButtonThatWasNamedBeforeTheContentLoaded) {
    const auto popup = MakeRef<TWGenericPopup>(Sample());
    // The button does not exist yet, so the popup has to remember the name and start the pulse
    // once its content is loaded.
    popup->EnablePulsatingAnimationInButtons("CoinFlyBtn");
    Show(popup);
    const auto* content = velisto::TWWidgetsManager::GetController("SettingsController")->GetView();
    EXPECT_TRUE(RunUntil([&] { return content->GetLayoutObjectByName("CoinFlyBtn")->GetScaleFromCenter() > 1; }));
}

TEST_F(GenericPopup, ShowsTheCoverAndThePatchInPlaceOfACloseButton) {
    TWGenericPopupConfiguration configuration;
    configuration.popupSize = PopupSize::Small;
    configuration.showCloseButton = false;
    configuration.showPatch = true;
    configuration.contentLayoutName = "FeedBackThanksPopup_layout_widget";
    configuration.fontConfigFile = "PurchaseCancelledFontConfig.json";
    configuration.labelsText = {{"Title", PopupText("feedbackThanksPopupTitle")}};
    ShowWithCloseAction(std::move(configuration));
    Shot("feedback_thanks");

    // The names follow popupSize: Small here, where the sample's default gives MediumBg.
    EXPECT_TRUE(IsShown("CoverSmallBg"));
    EXPECT_TRUE(IsShown("PatchSmallBg"));
    EXPECT_FALSE(IsShown("CloseBtnSmallBg"));
}

} // namespace
} // namespace tarnwick
