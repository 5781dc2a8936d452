#include "features/accounts/OtherLoginWidgetView.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> OtherLoginWidgetView::Create() {
    NOT_BUILT_YET("OtherLoginWidgetView::Create");
    return nullptr;
}

} // namespace tarnwick
