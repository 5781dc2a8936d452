#pragma once

#include "lobby/hud/TWGenericHud.h"

namespace sunnyCove {

/// The casino HUD of the VIP room. It shows the player's tier, and keeps the XP boost and the inbox badge away while
/// they have nothing to show.
class VIPCasinoHUD : public tarnwick::TWGenericHud {
public:
    using TWGenericHud::TWGenericHud;

    void RefreshHUD(bool rolling) override;

    /// Made on first use; null until the HUD exists.
    static VIPCasinoHUD* GetInstance();
    /// Forgets the instance. Whoever still holds it keeps it.
    static void PurgeVipHUDInstance();

private:
    /// A picture or a label of the layout.
    void ShowItem(const std::string& name, bool visible);
};

} // namespace sunnyCove
