#include "features/sweepstakes/SweepStakesLobbyWidget.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void SweepStakesLobbyWidget::OnViewUpdate() { NOT_BUILT_YET("SweepStakesLobbyWidget::OnViewUpdate"); }

} // namespace tarnwick
