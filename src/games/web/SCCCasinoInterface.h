#pragma once

#include "casino/WLCasinoInterface.h"
#include "core/popups/GameReloadPopup.h"

namespace sunnyCove {

/// The app's casino behind the web games: the casino's booking, plus the app's own handling of the pages' events.
class SCCCasinoInterface : public whitelabel::WLCasinoInterface, public whitelabel::GameReloadDelegate {
public:
    void GameReloaded() override;
};

} // namespace sunnyCove
