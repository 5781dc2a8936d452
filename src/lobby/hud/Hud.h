#pragma once

#include "lobby/hud/TWGenericHud.h"

namespace sunnyCove {

/// The app's HUD.
class Hud : public tarnwick::TWGenericHud {
public:
    static Hud* GetInstance();
};

} // namespace sunnyCove
