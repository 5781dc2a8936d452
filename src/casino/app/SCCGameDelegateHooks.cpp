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

bool SCCGameDelegate::IsLobbyEnabled(Text /*buttonName*/) {
    NOT_BUILT_YET("SCCGameDelegate::IsLobbyEnabled");
    return true;
}
void SCCGameDelegate::LoadPopup(Text /*name*/) { NOT_BUILT_YET("SCCGameDelegate::LoadPopup"); }

void SCCGameDelegate::HandlePurchaseSuccess(EngineDictionary* /*purchase*/) {
    NOT_BUILT_YET("SCCGameDelegate::HandlePurchaseSuccess");
}
void SCCGameDelegate::LoadCartDisabledPopup(Text /*name*/) { NOT_BUILT_YET("SCCGameDelegate::LoadCartDisabledPopup"); }

void SCCGameDelegate::RestorePurchase() { NOT_BUILT_YET("SCCGameDelegate::RestorePurchase"); }
void SCCGameDelegate::LikeUsTapped() { NOT_BUILT_YET("SCCGameDelegate::LikeUsTapped"); }
void SCCGameDelegate::RateUsTapped() { NOT_BUILT_YET("SCCGameDelegate::RateUsTapped"); }
void SCCGameDelegate::VolumeUpdated(bool /*music*/, bool /*effects*/) {
    NOT_BUILT_YET("SCCGameDelegate::VolumeUpdated");
}
void SCCGameDelegate::FeatureStateChanged(const std::string& /*feature*/, bool /*enabled*/) {
    NOT_BUILT_YET("SCCGameDelegate::FeatureStateChanged");
}
void SCCGameDelegate::CloseButtonClicked() { NOT_BUILT_YET("SCCGameDelegate::CloseButtonClicked"); }
void SCCGameDelegate::OnShowLoadSpinner(const std::string& tag) { TWGameDelegate::OnShowLoadSpinner(tag); }
void SCCGameDelegate::OnHideLoadSpinner(const std::string& tag) { TWGameDelegate::OnHideLoadSpinner(tag); }
void SCCGameDelegate::FacebookLoginWithoutReloadSuccess() {
    NOT_BUILT_YET("SCCGameDelegate::FacebookLoginWithoutReloadSuccess");
}
void SCCGameDelegate::SSOSyncingWithoutReloadSuccess() {
    NOT_BUILT_YET("SCCGameDelegate::SSOSyncingWithoutReloadSuccess");
}
void SCCGameDelegate::SSOSyncingWithReloadSuccess() { NOT_BUILT_YET("SCCGameDelegate::SSOSyncingWithReloadSuccess"); }

void SCCGameDelegate::UpdateGiftObject(tarnwick::TWGiftingDataVO* /*gift*/) {
    NOT_BUILT_YET("SCCGameDelegate::UpdateGiftObject");
}
void SCCGameDelegate::UpdateCurrencyInHudWith(const std::string& /*currency*/, int /*x*/, int /*y*/) {
    NOT_BUILT_YET("SCCGameDelegate::UpdateCurrencyInHudWith");
}

} // namespace sunnyCove
