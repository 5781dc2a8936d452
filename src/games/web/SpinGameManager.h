#pragma once

#include "engine/base/Callback.h"
#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "games/web/GamePackageType.h"

#include <cstdint>
#include <string>

namespace dorodavir {

/// The session of the web game on screen.
class SpinGameManager : public EngineObject {
public:
    static SpinGameManager* GetInstance();

    void DisableAutoRotate();

    void Reload(bool flag);
    void ForceReload(bool flag);
    void MachineDidEnterBackground(const std::string& userKey, const std::string& machineName);
    void MachineWillEnterForeground(const std::string& userKey, const std::string& machineName);
    void PostMaxBetUpdateForMachine(std::int64_t maxBet, const std::string& userKey, const std::string& kind,
                                    const std::string& machineName, bool setMaxBet);
    void PostMaxBetUpdateV2(std::int64_t maxBet, std::int64_t maxChip, const std::string& userKey,
                            const std::string& kind, const std::string& machineName, bool setMaxBet);

    void HideGame(bool flag);
    void ShowGame(bool flag);

    std::string GetToken();
    void PostCoinUpdateToTWMachines(std::int64_t coins, const std::string& machineName, const std::string& userKey);
    void PostMessageToTWMachines(const std::string& name, const std::string& message, const std::string& userKey,
                                 const std::string& game);
    /// Whether the pages' sound effects are on.
    void SetVolume(bool effects);
    void PostVolumeUpdateToTWMachines(bool music, bool effects, const std::string& userKey,
                                      const std::string& machineName);
    void StopSlotsAutoSpin(const std::string& userKey, const std::string& machineName);

    std::string GenerateTWSlotsHTMLURL(const std::string& machineName, std::int64_t coins, const std::string& userId,
                                       int hudHeight, const std::string& layout, bool music, bool effects,
                                       const std::string& loadingFolder, const std::string& loadingBg,
                                       const std::string& bottomHudFolder, const std::string& machineId,
                                       EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet, bool cheat,
                                       const std::string& base, bool dataInUrl, const std::string& casino,
                                       bool portrait, int giftedSpins, bool dualOrientation,
                                       const std::string& mathFile, std::int64_t firstUseTrigger);
    std::string GenerateTWAristocratHTMLURL(const std::string& machineName, std::int64_t coins,
                                            const std::string& userId, int hudHeight, const std::string& layout,
                                            bool music, bool effects, const std::string& loadingFolder,
                                            const std::string& loadingBg, const std::string& machineId,
                                            EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet, bool cheat,
                                            const std::string& appId, const std::string& gameId,
                                            const std::string& partnerId, const std::string& base, bool dataInUrl,
                                            const std::string& casino, bool portrait, bool dualOrientation);
    std::string GenerateTWKenoHTMLURL(const std::string& machineName, std::int64_t coins, const std::string& userId,
                                      int hudHeight, const std::string& layout, bool music, bool effects,
                                      const std::string& loadingFolder, const std::string& loadingBg,
                                      const std::string& machineId, EngineArray* bets, std::int64_t defaultBet,
                                      std::int64_t maxBet, bool cheat, const std::string& base, bool dataInUrl,
                                      const std::string& casino, bool portrait, bool dualOrientation);
    std::string GenerateTWScratcherHTMLURL(const std::string& machineName, std::int64_t coins,
                                           const std::string& userId, int hudHeight, const std::string& layout,
                                           bool music, bool effects, const std::string& machineId, std::int64_t bet,
                                           bool cheat, const std::string& base, bool dataInUrl,
                                           const std::string& casino, bool portrait, bool dualOrientation);
    std::string GenerateTWScoreboxHTMLURL(const std::string& machineName, std::int64_t coins, const std::string& userId,
                                          int hudHeight, const std::string& layout, bool music, bool effects,
                                          const std::string& machineId, const std::string& appId,
                                          EngineDictionary* resultsShown, bool unused, const std::string& base,
                                          const std::string& casino);
};

} // namespace dorodavir
