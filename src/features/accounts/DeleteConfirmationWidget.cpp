#include "features/accounts/DeleteConfirmationWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> DeleteConfirmationWidget::Create() {
    NOT_BUILT_YET("DeleteConfirmationWidget::Create");
    return nullptr;
}

} // namespace tarnwick
