#pragma once

#include "lobby/hud/TWGenericHud.h"

namespace sunnyCove {

/// The casino HUD of the VIP room.
class VIPCasinoHUD : public tarnwick::TWGenericHud {
public:
    using TWGenericHud::TWGenericHud;

    /// Made on first use; null until the HUD exists.
    static VIPCasinoHUD* GetInstance();
    /// Forgets the instance. Whoever still holds it keeps it.
    static void PurgeVipHUDInstance();
};

} // namespace sunnyCove
