/*
 * Shows the front name's splash and waits for its end, then moves on; the delegate is told once no
 * names are left.
 */
#include "core/loading/TWSplashWidgetController.h"

#include "core/loading/SplashViews.h"

namespace velisto {

void TWSplashWidgetController::StartSplash() {
    for (auto& names = GetModel<TWSplashScreenWidgetModel>()->splashes; !names.empty(); names.pop_front()) {
        if (GetView()->AddTouchableWidget(SplashScreenFactory::CreateNewSplashView(names.front()))) return;
    }
    if (delegate) delegate->CompletedAllSplshes();
}

void TWSplashWidgetController::SplashWidgetFinishPlaying(TWWidgetView* splash) {
    GetView()->RemoveWidget(splash);
    auto& names = GetModel<TWSplashScreenWidgetModel>()->splashes;
    // StartSplash leaves the name of a splash it shows at the front, so without this the same one
    // would play again.
    if (!names.empty()) names.pop_front();
    StartSplash();
}

} // namespace velisto
