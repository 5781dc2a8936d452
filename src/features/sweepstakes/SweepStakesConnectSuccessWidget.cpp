#include "features/sweepstakes/SweepStakesConnectSuccessWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> SweepStakesConnectSuccessWidget::Create() {
    NOT_BUILT_YET("SweepStakesConnectSuccessWidget::Create");
    return nullptr;
}

} // namespace tarnwick
