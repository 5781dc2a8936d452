#include "features/sweepstakes/SweepStakesBLNTWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> SweepStakesBLNTWidget::Create() {
    NOT_BUILT_YET("SweepStakesBLNTWidget::Create");
    return nullptr;
}

} // namespace tarnwick
