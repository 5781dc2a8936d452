#include "casino/app/SCCGameDelegate.h"
#include "display/screens/VLSGameScreen.h"
#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

namespace sunnyCove {

EngineDictionary* SCCGameDelegate::CreateVODictionary(Text /*sheet*/) {
    NOT_BUILT_YET("SCCGameDelegate::CreateVODictionary");
    return nullptr;
}
Ref<velisto::VLSGameScreen> SCCGameDelegate::CreateWLScreenObject(Text /*name*/) {
    NOT_BUILT_YET("SCCGameDelegate::CreateWLScreenObject");
    return nullptr;
}
velisto::Owned<velisto::TWWidgetView> SCCGameDelegate::CreateWLWidgetView(Text /*id*/) {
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

void SCCGameDelegate::HandleWLGameEvent(Text /*name*/) { NOT_BUILT_YET("SCCGameDelegate::HandleWLGameEvent"); }
void SCCGameDelegate::HandleWLHudButtons(Text /*name*/) { NOT_BUILT_YET("SCCGameDelegate::HandleWLHudButtons"); }
void SCCGameDelegate::HandleWLMainLobbyButton(Text /*name*/) {
    NOT_BUILT_YET("SCCGameDelegate::HandleWLMainLobbyButton");
}
void SCCGameDelegate::HandleWLSubLobbyButton(Text /*name*/) {
    NOT_BUILT_YET("SCCGameDelegate::HandleWLSubLobbyButton");
}
bool SCCGameDelegate::IsLobbyEnabled(Text /*buttonName*/) {
    NOT_BUILT_YET("SCCGameDelegate::IsLobbyEnabled");
    return true;
}
void SCCGameDelegate::LoadPopup(Text /*name*/) { NOT_BUILT_YET("SCCGameDelegate::LoadPopup"); }

void SCCGameDelegate::OnLevelUpBonusCollect(std::int64_t /*reward*/, long /*level*/, EnginePoint /*from*/,
                                            std::int64_t /*piggyBankPayout*/) {
    NOT_BUILT_YET("SCCGameDelegate::OnLevelUpBonusCollect");
}
void SCCGameDelegate::XPBarUpdatedToNewLevel() { NOT_BUILT_YET("SCCGameDelegate::XPBarUpdatedToNewLevel"); }
void SCCGameDelegate::OnHBCollectButtonClick(EnginePoint /*position*/) {
    NOT_BUILT_YET("SCCGameDelegate::OnHBCollectButtonClick");
}
void SCCGameDelegate::ShowDailyBonusScreen() { NOT_BUILT_YET("SCCGameDelegate::ShowDailyBonusScreen"); }
void SCCGameDelegate::DailyBonusCollected(std::int64_t /*amount*/, float /*x*/, float /*y*/) {
    NOT_BUILT_YET("SCCGameDelegate::DailyBonusCollected");
}
void SCCGameDelegate::TrackDailyBonusPayoutAsPaid(std::int64_t /*amount*/) {
    NOT_BUILT_YET("SCCGameDelegate::TrackDailyBonusPayoutAsPaid");
}
void SCCGameDelegate::DailyBonusGameOver() { NOT_BUILT_YET("SCCGameDelegate::DailyBonusGameOver"); }
void SCCGameDelegate::OnForceReloadRewardCollect(EnginePoint /*from*/) {
    NOT_BUILT_YET("SCCGameDelegate::OnForceReloadRewardCollect");
}
void SCCGameDelegate::ShowAd() { NOT_BUILT_YET("SCCGameDelegate::ShowAd"); }
bool SCCGameDelegate::IsWelcomeBonusAwarded() {
    NOT_BUILT_YET("SCCGameDelegate::IsWelcomeBonusAwarded");
    return true;
}
void SCCGameDelegate::WelcomeBonusCollected(long /*coins*/, long /*secondary*/, long /*tertiary*/,
                                            bool /*alreadyCredited*/, const std::string& /*source*/, long /*xp*/,
                                            bool /*fromPopup*/) {
    NOT_BUILT_YET("SCCGameDelegate::WelcomeBonusCollected");
}
void SCCGameDelegate::ShowRewardPopup(bool /*flag*/) { NOT_BUILT_YET("SCCGameDelegate::ShowRewardPopup"); }

void SCCGameDelegate::HandlePurchaseSuccess(EngineDictionary* /*purchase*/) {
    NOT_BUILT_YET("SCCGameDelegate::HandlePurchaseSuccess");
}
void SCCGameDelegate::LoadCartDisabledPopup(Text /*name*/) { NOT_BUILT_YET("SCCGameDelegate::LoadCartDisabledPopup"); }
void SCCGameDelegate::RoomActionStarted() { NOT_BUILT_YET("SCCGameDelegate::RoomActionStarted"); }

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
