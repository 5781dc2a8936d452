#include "lobby/hud/TWGenericHud.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void TWGenericHud::SetPrimaryCurrencyInHUD(const std::string&, std::int64_t, bool) {
    NOT_BUILT_YET("TWGenericHud::SetPrimaryCurrencyInHUD");
}

void TWGenericHud::ShowPiggySmallBetsAnimation() { NOT_BUILT_YET("TWGenericHud::ShowPiggySmallBetsAnimation"); }

void TWGenericHud::ShowPiggyMaxBetAnimation() { NOT_BUILT_YET("TWGenericHud::ShowPiggyMaxBetAnimation"); }

TWCartButtonController* TWGenericHud::getCartButtonController() {
    NOT_BUILT_YET("TWGenericHud::getCartButtonController");
    return nullptr;
}

void TWGenericHud::LoadNativeHUD(bool, bool) { NOT_BUILT_YET("TWGenericHud::LoadNativeHUD"); }

float TWGenericHud::GetNativeHUDHeight() const {
    NOT_BUILT_YET("TWGenericHud::GetNativeHUDHeight");
    return 0;
}

void TWGenericHud::ShowWebGameHUD() { NOT_BUILT_YET("TWGenericHud::ShowWebGameHUD"); }

void TWGenericHud::HideWebGameHUD(bool) { NOT_BUILT_YET("TWGenericHud::HideWebGameHUD"); }

void TWGenericHud::ShowNativeHUD() { NOT_BUILT_YET("TWGenericHud::ShowNativeHUD"); }

void TWGenericHud::HideNativeHUD() { NOT_BUILT_YET("TWGenericHud::HideNativeHUD"); }

void TWGenericHud::PlayCartAndDueloraAnimation(bool, bool) {
    NOT_BUILT_YET("TWGenericHud::PlayCartAndDueloraAnimation");
}

void TWGenericHud::BringNativeViewToFront() { NOT_BUILT_YET("TWGenericHud::BringNativeViewToFront"); }

void TWGenericHud::SetViewVisiblity(const std::string&, bool) { NOT_BUILT_YET("TWGenericHud::SetViewVisiblity"); }

void TWGenericHud::EnableHudButtons() { NOT_BUILT_YET("TWGenericHud::EnableHudButtons"); }

void TWGenericHud::DisableHudButtons() { NOT_BUILT_YET("TWGenericHud::DisableHudButtons"); }

bool TWGenericHud::getIsHUDEnabled() const {
    NOT_BUILT_YET("TWGenericHud::getIsHUDEnabled");
    return false;
}

void TWGenericHud::setIsHUDEnabled(bool) { NOT_BUILT_YET("TWGenericHud::setIsHUDEnabled"); }

bool TWGenericHud::getIsHUDHidden() const {
    NOT_BUILT_YET("TWGenericHud::getIsHUDHidden");
    return false;
}

void TWGenericHud::setIsHUDHidden(bool) { NOT_BUILT_YET("TWGenericHud::setIsHUDHidden"); }

void TWGenericHud::RefreshHUD(bool) { NOT_BUILT_YET("TWGenericHud::RefreshHUD"); }

void TWGenericHud::UpdateHudLabel(const std::string& /*name*/, const std::string& /*text*/) {
    NOT_BUILT_YET("TWGenericHud::UpdateHudLabel");
}

void TWGenericHud::SetMetreProgression(const std::string& /*name*/, float /*fraction*/) {
    NOT_BUILT_YET("TWGenericHud::SetMetreProgression");
}

void TWGenericHud::UpdatePendingXPProgress() { NOT_BUILT_YET("TWGenericHud::UpdatePendingXPProgress"); }

void TWGenericHud::ShowLevelUpAnim() { NOT_BUILT_YET("TWGenericHud::ShowLevelUpAnim"); }

} // namespace tarnwick
