#include "casino/app/SCCGameDelegate.h"
#include "display/screens/VLSGameScreen.h"
#include "features/bonuses/daily/DailyBonusScreen.h"
#include "foundation/NotBuiltYet.h"
#include "lobby/hud/HudWidgetFactory.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

namespace sunnyCove {

EngineDictionary* SCCGameDelegate::CreateVODictionary(Text /*sheet*/) {
    NOT_BUILT_YET("SCCGameDelegate::CreateVODictionary");
    return nullptr;
}
Ref<velisto::VLSGameScreen> SCCGameDelegate::CreateWLScreenObject(Text name) {
    if (name == tarnwick::DailyBonusScreen::kScreenName) return CreateDailyBonusScreen(false);
    NOT_BUILT_YET("SCCGameDelegate::CreateWLScreenObject");
    return nullptr;
}
velisto::Owned<velisto::TWWidgetView> SCCGameDelegate::CreateWLWidgetView(Text id) {
    if (velisto::Owned<velisto::TWWidgetView> hudWidget = tarnwick::CreateHudWidgetView(id)) return hudWidget;
    NOT_BUILT_YET("SCCGameDelegate::CreateWLWidgetView");
    return nullptr;
}
Ref<tarnwick::TWPopupScreen> SCCGameDelegate::CreateWLPopupObject(Text /*name*/, EngineDictionary* /*params*/) {
    NOT_BUILT_YET("SCCGameDelegate::CreateWLPopupObject");
    return nullptr;
}
std::unique_ptr<velisto::TWWidgetModel> SCCGameDelegate::CreateWLWidgetModel(Text /*id*/) {
    NOT_BUILT_YET("SCCGameDelegate::CreateWLWidgetModel");
    return nullptr;
}

void SCCGameDelegate::HandlePurchaseSuccess(EngineDictionary* /*purchase*/) {
    NOT_BUILT_YET("SCCGameDelegate::HandlePurchaseSuccess");
}
} // namespace sunnyCove
