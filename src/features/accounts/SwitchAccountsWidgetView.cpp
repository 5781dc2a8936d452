#include "features/accounts/SwitchAccountsWidgetView.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> SwitchAccountsWidgetView::Create() {
    NOT_BUILT_YET("SwitchAccountsWidgetView::Create");
    return nullptr;
}

} // namespace tarnwick
