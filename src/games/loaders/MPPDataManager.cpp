#include "games/loaders/MPPDataManager.h"

#include "foundation/NotBuiltYet.h"

namespace whitelabel {

MPPDataManager* MPPDataManager::GetInstance() {
    static auto* const instance = new MPPDataManager;
    return instance;
}

std::int64_t MPPDataManager::getNewMaxBet() const {
    NOT_BUILT_YET("MPPDataManager::getNewMaxBet");
    return 0;
}

tarnwick::PokerMachineVO* MPPDataManager::getMachineConfigVo() const {
    NOT_BUILT_YET("MPPDataManager::getMachineConfigVo");
    return nullptr;
}

void MPPDataManager::UpdateMaxBet() { NOT_BUILT_YET("MPPDataManager::UpdateMaxBet"); }

void MPPDataManager::UpdateCoins(std::int64_t) { NOT_BUILT_YET("MPPDataManager::UpdateCoins"); }

} // namespace whitelabel
