#include "foundation/NotBuiltYet.h"
#include "games/web/SpinGameManager.h"

namespace dorodavir {

std::string SpinGameManager::GenerateNewEngineTWBingoHTMLURL(const BingoLaunch&) {
    NOT_BUILT_YET("SpinGameManager::GenerateNewEngineTWBingoHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWBingoHTMLURL(const ClassicBingoLaunch&) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWBingoHTMLURL");
    return {};
}

std::string SpinGameManager::GetTWBingoData(EngineObject*, EngineObject*, EngineObject*, EngineObject*, EngineObject*,
                                            EngineObject*, long long, long long, EngineObject*, const std::string&,
                                            EngineObject*, EngineObject*) {
    NOT_BUILT_YET("SpinGameManager::GetTWBingoData");
    return {};
}

void SpinGameManager::PostBingoDataToTWMachines(const std::string&, EngineObject*, EngineObject*, EngineObject*,
                                                EngineObject*, long long, long long, long long, const std::string&,
                                                const std::string&, bool) {
    NOT_BUILT_YET("SpinGameManager::PostBingoDataToTWMachines");
}

void SpinGameManager::PostLevelDataToBingoMachine(const std::string&, EngineObject*, const std::string&,
                                                  const std::string&) {
    NOT_BUILT_YET("SpinGameManager::PostLevelDataToBingoMachine");
}

void SpinGameManager::PostLevelProgressToBingoMachine(const std::string&, const std::string&, const std::string&,
                                                      const std::string&, const std::string&, const std::string&,
                                                      const std::string&) {
    NOT_BUILT_YET("SpinGameManager::PostLevelProgressToBingoMachine");
}

} // namespace dorodavir
