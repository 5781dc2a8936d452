#pragma once

#include "engine/base/Callback.h"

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
};

} // namespace dorodavir
