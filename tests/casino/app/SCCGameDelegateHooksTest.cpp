/*
 * Checks the widgets the app's delegate makes for its loading spinners: which of them darken the
 * background and where they stand. The expected place is worked out from the screen size, so the
 * test does not depend on one resolution.
 */
#include "casino/app/SCCGameDelegate.h"
#include "display/EngineUtils.h"
#include "tests/support/AppGameTest.h"
#include "ui/widgets/SpinLoaderWidgetView.h"

namespace {

using tarnwick::SpinLoaderWidgetModel;
using tarnwick::SpinLoaderWidgetView;

class SCCSpinnerTest : public test::AppGameTest {};

TEST_F(SCCSpinnerTest, EverySpinnerIsCentredButTheSplashOneSitsLowWithoutAVeil) {
    struct Row {
        const char* id;
        bool veil;
        bool onTheBottom;
    };
    const Row kRows[] = {{"LoadingSpinner", true, false},
                         {"ShareLoadingSpinnerWidget", true, false},
                         {"SplashLoadingSpinner", false, true}};
    const velisto::EngineUtils& display = *velisto::EngineUtils::GetInstance();
    // The spinner's animation is drawn at (284, 60) of its layout.
    const int centredX = display.screenWidth / 2 - 284;
    const int centredY = display.screenHeight / 2 - 60;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.id);
        auto view = App().CreateWLWidgetView(row.id);
        // The plain pointer is valid while the view above is alive, which is until the end of this
        // pass.
        auto* spinner = dynamic_cast<SpinLoaderWidgetView*>(view.get());
        ASSERT_NE(spinner, nullptr);
        EXPECT_EQ(spinner->GetModel<SpinLoaderWidgetModel>()->getFadeBg(), row.veil);
        EXPECT_EQ(spinner->GetOrigin().x, centredX);
        EXPECT_EQ(spinner->GetOrigin().y, row.onTheBottom ? 0 : centredY);
    }
}

} // namespace
