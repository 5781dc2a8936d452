#include "features/sweepstakes/SweepStakesCooldownWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> SweepStakesCooldownWidget::Create() {
    NOT_BUILT_YET("SweepStakesCooldownWidget::Create");
    return nullptr;
}

} // namespace tarnwick
