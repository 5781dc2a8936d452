#include "store/screens/SaleWidgetView.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace velisto {

Owned<TWWidgetView> SaleWidgetView::Create(EngineDictionary*) {
    NOT_BUILT_YET("SaleWidgetView::Create");
    return nullptr;
}

} // namespace velisto
