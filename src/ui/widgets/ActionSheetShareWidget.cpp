#include "ui/widgets/ActionSheetShareWidget.h"

#include "foundation/NotBuiltYet.h"

namespace velisto {

Owned<ActionSheetShareWidget> ActionSheetShareWidget::CreateWidget(const std::string&, EnginePoint,
                                                                   ActionSheetShareDelegate*, const std::string&,
                                                                   const std::string&, bool) {
    NOT_BUILT_YET("ActionSheetShareWidget::CreateWidget");
    return nullptr;
}

bool ActionSheetShareWidget::TriggerLinkShare() {
    NOT_BUILT_YET("ActionSheetShareWidget::TriggerLinkShare");
    return false;
}

void ActionSheetShareWidget::EnableWidget() { NOT_BUILT_YET("ActionSheetShareWidget::EnableWidget"); }

void ActionSheetShareWidget::DisableWidget() { NOT_BUILT_YET("ActionSheetShareWidget::DisableWidget"); }

} // namespace velisto
