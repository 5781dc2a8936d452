#include "features/accounts/RestorePasswordWidgetView.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> RestorePasswordWidgetView::Create() {
    NOT_BUILT_YET("RestorePasswordWidgetView::Create");
    return nullptr;
}

} // namespace tarnwick
