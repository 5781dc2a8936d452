/*
 * Tests the base widget for popups, which builds a panel from a layout, a dark veil behind it and
 * a close button. The model's name selects both layout and panel, its first number becomes the
 * veil's opacity, and a tap on the button is passed to the delegate.
 */
#include "ui/widgets/TWPopupBaseWidgetView.h"

#include "display/screens/DisplayInspector.h"
#include "tests/support/UiTest.h"
#include "ui/widgets/TWScreenFader.h"

namespace meadow {
namespace {

struct Listener : TWPopupBaseWidgetDelegate {
    void OnPopupBaseWidgetClose() override { ++closes; }
    int closes = 0;
};

class PopupBaseWidgetTest : public test::UiTest {
protected:
    TWPopupBaseWidgetView* Show(const std::string& modelName) {
        return stage->AddTouchableWidget(
            velisto::MakeWidget<TWPopupBaseWidgetView>(std::make_unique<TWPopupBaseWidgetModel>(0.6f, modelName, 1)));
    }

    // Finds the veil by its type among the objects that the view displays, and gives null if there
    // is none.
    static const velisto::TWScreenFader* Fader(const TWPopupBaseWidgetView& view) {
        for (const velisto::InspectedObject& object : velisto::DisplayInspector::List(view))
            if (auto* fader = dynamic_cast<const velisto::TWScreenFader*>(object.drawable)) return fader;
        return nullptr;
    }
};

TEST_F(PopupBaseWidgetTest, SplitsItsNameIntoALayoutAndAPanel) {
    const struct {
        const char* name;
        const char* panel;
    } rows[] = {{"KitPopupBase_Main", "Main"}, {"Shop_Side_Extra", "Side"}, {"KitPopupBase", ""}};
    for (const auto& row : rows) EXPECT_EQ(TWPopupBaseWidgetModel(0, row.name, 1).GetPanelName(), row.panel);
}

TEST_F(PopupBaseWidgetTest, BuildsItsOwnPanelTheVeilAndOnlyTheCloseButton) {
    const TWPopupBaseWidgetView* view = Show("KitPopupBase_Main");
    EXPECT_TRUE(view->GetLayoutObjectByName("Main"));
    EXPECT_TRUE(view->GetLayoutObjectByName("CloseBtn"));
    // Just the panel named by the model is built, and the help button is left out too.
    EXPECT_FALSE(view->GetLayoutObjectByName("Side"));
    EXPECT_FALSE(view->GetLayoutObjectByName("HelpBtn"));
    const velisto::TWScreenFader* fader = Fader(*view);
    ASSERT_NE(fader, nullptr);
    EXPECT_FLOAT_EQ(fader->getAlpha(), 0.6f);

    // With an empty panel name neither panel is built.
    const TWPopupBaseWidgetView* withoutPanel = Show("KitPopupBase");
    EXPECT_FALSE(withoutPanel->GetLayoutObjectByName("Main"));
    EXPECT_FALSE(withoutPanel->GetLayoutObjectByName("Side"));
}

TEST_F(PopupBaseWidgetTest, TheCloseButtonTellsTheDelegateIfThereIsOne) {
    TWPopupBaseWidgetView* view = Show("KitPopupBase_Main");
    // No delegate is set yet, so this tap must pass without effect; the single close counted below
    // comes from the second tap.
    Tap("CloseBtn");
    Listener listener;
    view->SetDelegate(&listener);
    Tap("CloseBtn");
    EXPECT_EQ(listener.closes, 1);
}

} // namespace
} // namespace meadow
