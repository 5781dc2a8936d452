#include "features/accounts/DeleteMyAccountWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> DeleteMyAccountWidget::Create(bool) {
    NOT_BUILT_YET("DeleteMyAccountWidget::Create");
    return nullptr;
}

} // namespace tarnwick
