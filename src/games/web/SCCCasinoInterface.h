#pragma once

#include "casino/WLCasinoInterface.h"
#include "core/popups/GameReloadPopup.h"

namespace sunnyCove {

/// This app's casino interface: the casino's, with the recovery of a web game whose view ran out of memory, died or
/// failed, the best-hand notice of video poker, the losing-streak and platinum hooks after each round, and the sound
/// of HUD buttons. The game delegate installs one for the whole run.
class SCCCasinoInterface : public whitelabel::WLCasinoInterface, public whitelabel::GameReloadDelegate {
public:
    /// Failures counted outside the lounge before the player is taken out of the machine.
    static constexpr int kReloadPopupLimit = 3;

    void NotifyResultToCasino(tarnwick::TWCasinoResult* result) override;
    void TriggerMachineEvent(Text name, std::int64_t value1, std::int64_t value2) override;
    void ProcessTWHTMLEvents(EngineDictionary* message) override;
    void TriggerHUDBtnActions(Text name) override;
    void GameReloaded() override;

    bool IsReloadPopupShown() const { return m_reloadPopupShown; }

private:
    void PostBestHand(EngineDictionary* message);
    void HandleWebviewFailure(EngineDictionary* message);
    /// False when this failure takes the player out of the machine instead.
    bool PassReloadGuard();
    void ShowReloadPopup();
    void TrackFailure(const std::string& action);

    bool m_reloadPopupShown = false;
};

} // namespace sunnyCove
