#include "features/accounts/EmailLoginWidgetView.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> EmailLoginWidgetView::Create(bool /*loginMode*/) {
    NOT_BUILT_YET("EmailLoginWidgetView::Create");
    return nullptr;
}

} // namespace tarnwick
