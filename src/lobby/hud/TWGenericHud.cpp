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

void TWGenericHud::UpdateHudLabel(const std::string&, const std::string&) {
    NOT_BUILT_YET("TWGenericHud::UpdateHudLabel");
}

void TWGenericHud::SetMetreProgression(const std::string&, float) {
    NOT_BUILT_YET("TWGenericHud::SetMetreProgression");
}

void TWGenericHud::RefreshHUD(bool) { NOT_BUILT_YET("TWGenericHud::RefreshHUD"); }

} // namespace tarnwick
