/*
 * Keeps one shared HUD for the VIP room and, on each refresh, shows the tier and hides what has
 * nothing to tell. The instance lives in a function-local static reference, which the getter fills
 * and the purge empties.
 */
#include "features/vip/VIPCasinoHUD.h"

#include "core/TWGame.h"
#include "core/TWPlatformSDKManager.h"
#include "display/sprites/VLSBasicObject.h"
#include "ui/widgets/TWIncrementerLabel.h"
#include "ui/widgets/TWMeterObject.h"

namespace sunnyCove {
namespace {

constexpr const char* kLayout = "Hud";

Ref<VIPCasinoHUD>& VIPCasinoHUDInstance() {
    static Ref<VIPCasinoHUD> instance;
    return instance;
}

} // namespace

VIPCasinoHUD* VIPCasinoHUD::GetInstance() {
    Ref<VIPCasinoHUD>& instance = VIPCasinoHUDInstance();
    // Tested on each call, so the first call after a purge makes a new HUD.
    if (!instance)
        instance = MakeRef<VIPCasinoHUD>(tarnwick::TWGame::GetTWGameDelegate(), kLayout, true,
                                         tarnwick::TWMeterType::FromLeft);
    return instance.Get();
}

void VIPCasinoHUD::PurgeVipHUDInstance() { VIPCasinoHUDInstance() = nullptr; }

void VIPCasinoHUD::RefreshHUD(bool rolling) {
    // The base refresh runs first, so that the visibility set below has the last word.
    TWGenericHud::RefreshHUD(rolling);
    SetVipTier();
    // The room runs no XP boost, whose empty badge would read "0".
    ShowItem("XPBlastBadge", false);
    ShowItem("XPBlastMeter", false);
    ShowItem("XPBlast", false);
    const bool unread = tarnwick::TWPlatformSDKManager::GetInstance()->GetInboxUnreadMessageCount() != 0;
    ShowItem("BadgeBg", unread);
    ShowItem("InboxCount", unread);
}

void VIPCasinoHUD::ShowItem(const std::string& name, bool visible) {
    // A name may belong to a picture, a label, both or neither; what isn't found is skipped.
    if (velisto::VLSBasicObject* object = GetLayoutObjectByName(name)) object->SetVisible(visible);
    if (tarnwick::TWNumberIncrementerLabel* label = GetHudLabel(name)) label->SetVisible(visible);
}

} // namespace sunnyCove
