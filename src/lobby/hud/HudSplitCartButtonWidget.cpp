/*
 * Builds the cart's native buttons from its layout, picks which of them show from the state of the
 * sales, and turns a tap into a HUD command for the game delegate. The view id in the model ties
 * these steps together, so the model has to be set before the layout is built.
 */
#include "lobby/hud/HudSplitCartButtonWidget.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "lobby/hud/HudWidget.h"
#include "lobby/hud/NativeLayout.h"
#include "lobby/hud/TWGenericHud.h"
#include "store/sales/TWSalesManager.h"

namespace tarnwick {
namespace {

constexpr const char* kSale = "sw_sale_button";
constexpr const char* kBuy = "sw_buy_button";
constexpr const char* kBuyCoins = "sw_buy_coins_button";

// A pause set on the HUD overrules both sale sources. With no HUD there is no pause, and either an
// active sale or a non-empty cart type is enough.
bool IsSaleOn() {
    const auto* hud = whitelabel::GenericHud();
    if (hud && hud->getIsSaleFromHUDPaused()) return false;
    TWSalesManager& sales = *TWSalesManager::GetInstance();
    return sales.GetActiveSale() || !sales.getSaleCartType().empty();
}

} // namespace

const std::string& HudSplitCartButtonWidget::ViewId() const {
    // Static because a reference to it is returned: a local string would be destroyed before the
    // caller could read it.
    static const std::string none;
    const auto* model = GetModel<HudSplitCartButtonWidgetModel>();
    return model ? model->viewId : none;
}

velisto::VLSDrawable* HudSplitCartButtonWidget::CreateCustomObject(const std::string&, const velisto::layoutData& entry,
                                                                   bool) {
    if (entry.type != "Button") return nullptr;
    const NativeRect rect = NativeRectInView(entry, height);
    TWNativeUIBridge::getInstance()->CreateButton(rect.x, rect.y, rect.w, rect.h, entry.name, ViewId(),
                                                  TWNativeUIBridge::kDefaultTapSound);
    return nullptr;
}

void HudSplitCartButtonWidget::ShowNativeSaleButtons() {
    const bool sale = IsSaleOn();
    TWNativeUIBridge& bridge = *TWNativeUIBridge::getInstance();
    // The same flag drives all three items, so the two halves and the single button never show
    // together.
    bridge.SetViewItemVisiblity(kSale, ViewId(), sale);
    bridge.SetViewItemVisiblity(kBuy, ViewId(), sale);
    bridge.SetViewItemVisiblity(kBuyCoins, ViewId(), !sale);
}

void HudSplitCartButtonWidget::TriggerButtonClick(std::string itemId) {
    if (HudWidget::IsUnderPopup()) return;
    TWGameDelegate* game = TWGame::GetTWGameDelegate();
    if (!game) return;
    if (itemId == kSale) {
        game->HandleHudButtons("Sale");
    } else if (itemId == kBuy || itemId == kBuyCoins) {
        game->HandleHudButtons("Buy");
    }
}

void HudSplitCartButtonWidget::OnViewUnload() { TWNativeUIBridge::getInstance()->UnloadView(ViewId()); }

} // namespace tarnwick
