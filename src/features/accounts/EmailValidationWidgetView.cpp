#include "features/accounts/EmailValidationWidgetView.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> EmailValidationWidgetView::Create() {
    NOT_BUILT_YET("EmailValidationWidgetView::Create");
    return nullptr;
}

} // namespace tarnwick
