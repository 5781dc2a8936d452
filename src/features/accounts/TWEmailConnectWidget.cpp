#include "features/accounts/TWEmailConnectWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> TWEmailConnectWidget::Create() {
    NOT_BUILT_YET("TWEmailConnectWidget::Create");
    return nullptr;
}

} // namespace tarnwick
