#include "store/screens/TitleWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace velisto {

Owned<TWWidgetView> TitleWidget::Create(EngineDictionary*) {
    NOT_BUILT_YET("TitleWidget::Create");
    return nullptr;
}

} // namespace velisto
