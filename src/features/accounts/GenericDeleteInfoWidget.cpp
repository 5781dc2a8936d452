#include "features/accounts/GenericDeleteInfoWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> GenericDeleteInfoWidget::Create() {
    NOT_BUILT_YET("GenericDeleteInfoWidget::Create");
    return nullptr;
}

} // namespace tarnwick
