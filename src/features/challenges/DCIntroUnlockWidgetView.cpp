#include "features/challenges/DCIntroUnlockWidgetView.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

Ref<DCIntroUnlockWidgetView> DCIntroUnlockWidgetView::Present() {
    NOT_BUILT_YET("DCIntroUnlockWidgetView::Present");
    return nullptr;
}

void DCIntroUnlockWidgetView::PresentCurtainRaiser() { NOT_BUILT_YET("DCIntroUnlockWidgetView::PresentCurtainRaiser"); }

void DCIntroUnlockWidgetView::PlayNextAnimation() { NOT_BUILT_YET("DCIntroUnlockWidgetView::PlayNextAnimation"); }

} // namespace tarnwick
