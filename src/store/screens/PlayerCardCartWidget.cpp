#include "store/screens/PlayerCardCartWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> PlayerCardCartWidget::Create(EngineDictionary*) {
    NOT_BUILT_YET("PlayerCardCartWidget::Create");
    return nullptr;
}

} // namespace tarnwick
