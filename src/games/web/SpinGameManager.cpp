#include "games/web/SpinGameManager.h"

#include "foundation/NotBuiltYet.h"

namespace dorodavir {

SpinGameManager* SpinGameManager::GetInstance() {
    static auto* instance = new SpinGameManager;
    return instance;
}

void SpinGameManager::DisableAutoRotate() { NOT_BUILT_YET("SpinGameManager::DisableAutoRotate"); }

void SpinGameManager::Reload(bool) { NOT_BUILT_YET("SpinGameManager::Reload"); }

void SpinGameManager::ForceReload(bool) { NOT_BUILT_YET("SpinGameManager::ForceReload"); }

void SpinGameManager::MachineDidEnterBackground(const std::string&, const std::string&) {
    NOT_BUILT_YET("SpinGameManager::MachineDidEnterBackground");
}

void SpinGameManager::MachineWillEnterForeground(const std::string&, const std::string&) {
    NOT_BUILT_YET("SpinGameManager::MachineWillEnterForeground");
}

void SpinGameManager::PostMaxBetUpdateForMachine(std::int64_t, const std::string&, const std::string&,
                                                 const std::string&, bool) {
    NOT_BUILT_YET("SpinGameManager::PostMaxBetUpdateForMachine");
}

void SpinGameManager::PostMaxBetUpdateV2(std::int64_t, std::int64_t, const std::string&, const std::string&,
                                         const std::string&, bool) {
    NOT_BUILT_YET("SpinGameManager::PostMaxBetUpdateV2");
}

void SpinGameManager::HideGame(bool) { NOT_BUILT_YET("SpinGameManager::HideGame"); }

void SpinGameManager::ShowGame(bool) { NOT_BUILT_YET("SpinGameManager::ShowGame"); }

} // namespace dorodavir
