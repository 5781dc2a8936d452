#include "features/leaderboards/DueloraInfoWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> DueloraInfoWidget::Create() {
    NOT_BUILT_YET("DueloraInfoWidget::Create");
    return nullptr;
}

} // namespace tarnwick
