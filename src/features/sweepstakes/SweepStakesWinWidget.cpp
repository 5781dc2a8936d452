#include "features/sweepstakes/SweepStakesWinWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> SweepStakesWinWidget::Create() {
    NOT_BUILT_YET("SweepStakesWinWidget::Create");
    return nullptr;
}

} // namespace tarnwick
