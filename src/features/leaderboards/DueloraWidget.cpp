#include "features/leaderboards/DueloraWidget.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void DueloraWidget::ShowNextTournamentMessageBubble(const std::string&, long) {
    NOT_BUILT_YET("DueloraWidget::ShowNextTournamentMessageBubble");
}

} // namespace tarnwick
