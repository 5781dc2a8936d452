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

void TWGenericHud::RefreshHUD(bool) { NOT_BUILT_YET("TWGenericHud::RefreshHUD"); }

void TWGenericHud::ShowNativeHUD() { NOT_BUILT_YET("TWGenericHud::ShowNativeHUD"); }

void TWGenericHud::HideNativeHUD() { NOT_BUILT_YET("TWGenericHud::HideNativeHUD"); }

float TWGenericHud::GetNativeHUDHeight() {
    NOT_BUILT_YET("TWGenericHud::GetNativeHUDHeight");
    return 0;
}

void TWGenericHud::PlayCartAndDueloraAnimation(bool, bool) {
    NOT_BUILT_YET("TWGenericHud::PlayCartAndDueloraAnimation");
}

} // namespace tarnwick
