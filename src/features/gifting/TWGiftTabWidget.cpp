#include "features/gifting/TWGiftTabWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> TWGiftTabWidget::Create() {
    NOT_BUILT_YET("TWGiftTabWidget::Create");
    return nullptr;
}

} // namespace tarnwick
