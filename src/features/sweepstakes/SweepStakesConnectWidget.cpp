#include "features/sweepstakes/SweepStakesConnectWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> SweepStakesConnectWidget::Create() {
    NOT_BUILT_YET("SweepStakesConnectWidget::Create");
    return nullptr;
}

} // namespace tarnwick
