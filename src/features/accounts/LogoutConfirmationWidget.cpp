#include "features/accounts/LogoutConfirmationWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> LogoutConfirmationWidget::Create() {
    NOT_BUILT_YET("LogoutConfirmationWidget::Create");
    return nullptr;
}

} // namespace tarnwick
