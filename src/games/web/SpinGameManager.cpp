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

std::string SpinGameManager::GetToken() {
    NOT_BUILT_YET("SpinGameManager::GetToken");
    return {};
}

void SpinGameManager::PostCoinUpdateToTWMachines(long long, const std::string&, const std::string&) {
    NOT_BUILT_YET("SpinGameManager::PostCoinUpdateToTWMachines");
}

void SpinGameManager::PostMessageToTWMachines(const std::string&, const std::string&, const std::string&,
                                              const std::string&) {
    NOT_BUILT_YET("SpinGameManager::PostMessageToTWMachines");
}

void SpinGameManager::StopSlotsAutoSpin(const std::string&, const std::string&) {
    NOT_BUILT_YET("SpinGameManager::StopSlotsAutoSpin");
}

std::string SpinGameManager::GenerateTWSlotsHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                    const std::string&, bool, bool, const std::string&,
                                                    const std::string&, const std::string&, const std::string&,
                                                    EngineArray*, std::int64_t, std::int64_t, bool, const std::string&,
                                                    bool, const std::string&, bool, int, bool, const std::string&,
                                                    std::int64_t) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWSlotsHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWAristocratHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                         const std::string&, bool, bool, const std::string&,
                                                         const std::string&, const std::string&, EngineArray*,
                                                         std::int64_t, std::int64_t, bool, const std::string&,
                                                         const std::string&, const std::string&, const std::string&,
                                                         bool, const std::string&, bool, bool) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWAristocratHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWKenoHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                   const std::string&, bool, bool, const std::string&,
                                                   const std::string&, const std::string&, EngineArray*, std::int64_t,
                                                   std::int64_t, bool, const std::string&, bool, const std::string&,
                                                   bool, bool) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWKenoHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWScratcherHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                        const std::string&, bool, bool, const std::string&,
                                                        std::int64_t, bool, const std::string&, bool,
                                                        const std::string&, bool, bool) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWScratcherHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWScoreboxHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                       const std::string&, bool, bool, const std::string&,
                                                       const std::string&, EngineDictionary*, bool, const std::string&,
                                                       const std::string&) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWScoreboxHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWMultiStrikeHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                          const std::string&, bool, bool, const std::string&,
                                                          const std::string&, const std::string&, const std::string&,
                                                          EngineArray*, EngineArray*, std::int64_t, std::int64_t,
                                                          EngineArray*, bool, const std::string&, bool,
                                                          const std::string&, bool, bool) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWMultiStrikeHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWMultiStrikeTrioHTMLURL(
    const std::string&, std::int64_t, const std::string&, int, const std::string&, bool, bool, const std::string&,
    const std::string&, const std::string&, const std::string&, EngineArray*, EngineArray*, std::int64_t, std::int64_t,
    EngineArray*, bool, const std::string&, bool, const std::string&, bool, bool) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWMultiStrikeTrioHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWMultiPlayHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                        const std::string&, bool, bool, const std::string&,
                                                        const std::string&, const std::string&, const std::string&,
                                                        EngineArray*, EngineArray*, std::int64_t, std::int64_t,
                                                        EngineArray*, bool, const std::string&, bool,
                                                        const std::string&, bool, bool) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWMultiPlayHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWClassicPokerHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                           const std::string&, bool, bool, const std::string&,
                                                           const std::string&, const std::string&, const std::string&,
                                                           const std::string&, EngineArray*, std::int64_t, std::int64_t,
                                                           EngineArray*, int, EngineArray*, const std::string&, bool,
                                                           const std::string&, bool, const std::string&, bool, bool) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWClassicPokerHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWBlackjackHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                        const std::string&, bool, bool, const std::string&,
                                                        const std::string&, const std::string&, const std::string&,
                                                        EngineArray*, std::int64_t, std::int64_t, int, int, int, bool,
                                                        bool, bool, float, EngineDictionary*, std::int64_t, bool,
                                                        const std::string&, bool, const std::string&, bool, bool) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWBlackjackHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWBlackjackV2HTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                          const std::string&, bool, bool, const std::string&,
                                                          const std::string&, std::int64_t, std::int64_t, int, int,
                                                          bool, bool, bool, float, EngineDictionary*, bool, bool,
                                                          const std::string&, bool, const std::string&, std::int64_t,
                                                          bool, EngineArray*, bool, bool) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWBlackjackV2HTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWRouletteHTMLURL(const std::string&, std::int64_t, const std::string&, int,
                                                       const std::string&, bool, bool, const std::string&, std::int64_t,
                                                       std::int64_t, bool, const std::string&, bool, const std::string&,
                                                       std::int64_t, EngineArray*, bool) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWRouletteHTMLURL");
    return {};
}

std::string SpinGameManager::GenerateTWTriviaHTMLURL(std::int64_t, const std::string&, int, const std::string&, bool,
                                                     bool, bool, const std::string&, bool, const std::string&,
                                                     const std::vector<std::string>&, const std::string&, EngineObject*,
                                                     EngineObject*) {
    NOT_BUILT_YET("SpinGameManager::GenerateTWTriviaHTMLURL");
    return {};
}

void SpinGameManager::PostMessageToTWMachines(const std::string&, EngineObject*, const std::string&,
                                              const std::string&) {
    NOT_BUILT_YET("SpinGameManager::PostMessageToTWMachines");
}

void SpinGameManager::PostMachineData(const std::string&, const std::string&) {
    NOT_BUILT_YET("SpinGameManager::PostMachineData");
}

void SpinGameManager::ShowInfoToasterInTWMachines(const std::string&, int, int, const std::string&, const std::string&,
                                                  const std::string&, int, const std::string&, const std::string&) {
    NOT_BUILT_YET("SpinGameManager::ShowInfoToasterInTWMachines");
}

void SpinGameManager::PostBingoDataToTWMachines(const std::string&, EngineObject*, EngineObject*, EngineObject*,
                                                EngineObject*, long long, long long, long long, const std::string&,
                                                const std::string&, bool) {
    NOT_BUILT_YET("SpinGameManager::PostBingoDataToTWMachines");
}

void SpinGameManager::PostLevelProgressToBingoMachine(const std::string&, const std::string&, const std::string&,
                                                      const std::string&, const std::string&, const std::string&,
                                                      const std::string&) {
    NOT_BUILT_YET("SpinGameManager::PostLevelProgressToBingoMachine");
}

std::string SpinGameManager::GenerateNewEngineTWBingoHTMLURL(const BingoLaunch&) {
    NOT_BUILT_YET("SpinGameManager::GenerateNewEngineTWBingoHTMLURL");
    return {};
}

void SpinGameManager::SetVolume(bool /*effects*/) { NOT_BUILT_YET("SpinGameManager::SetVolume"); }

void SpinGameManager::PostVolumeUpdateToTWMachines(bool /*music*/, bool /*effects*/, const std::string& /*userKey*/,
                                                   const std::string& /*machineName*/) {
    NOT_BUILT_YET("SpinGameManager::PostVolumeUpdateToTWMachines");
}

} // namespace dorodavir
