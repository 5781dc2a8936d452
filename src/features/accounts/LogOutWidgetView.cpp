#include "features/accounts/LogOutWidgetView.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> LogOutWidgetView::Create() {
    NOT_BUILT_YET("LogOutWidgetView::Create");
    return nullptr;
}

} // namespace tarnwick
