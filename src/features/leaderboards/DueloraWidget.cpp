#include "features/leaderboards/DueloraWidget.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> DueloraWidget::Create() {
    NOT_BUILT_YET("DueloraWidget::Create");
    return nullptr;
}

void DueloraWidget::ShowNextTournamentMessageBubble(const std::string&, long) {
    NOT_BUILT_YET("DueloraWidget::ShowNextTournamentMessageBubble");
}

} // namespace tarnwick
