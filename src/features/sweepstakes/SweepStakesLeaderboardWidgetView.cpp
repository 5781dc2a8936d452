#include "features/sweepstakes/SweepStakesLeaderboardWidgetView.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> SweepStakesLeaderboardWidgetView::Create() {
    NOT_BUILT_YET("SweepStakesLeaderboardWidgetView::Create");
    return nullptr;
}

} // namespace tarnwick
