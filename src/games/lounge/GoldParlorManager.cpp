#include "games/lounge/GoldParlorManager.h"

#include "foundation/NotBuiltYet.h"

namespace goldparlor {

GoldParlorManager* GoldParlorManager::sharedManager() {
    static auto* const instance = new GoldParlorManager;
    return instance;
}

void GoldParlorManager::PostVolumeUpdateToTWMachines(bool, bool, const std::string&) {
    NOT_BUILT_YET("GoldParlorManager::PostVolumeUpdateToTWMachines");
}

void GoldParlorManager::Reload(bool) { NOT_BUILT_YET("GoldParlorManager::Reload"); }

void GoldParlorManager::LoadGoldParlor(EngineArray*, const std::string&, const std::string&, const std::string&, bool,
                                       std::int64_t, const std::string&) {
    NOT_BUILT_YET("GoldParlorManager::LoadGoldParlor");
}

bool GoldParlorManager::ShowChooseBetPopup(const std::string&, int) {
    NOT_BUILT_YET("GoldParlorManager::ShowChooseBetPopup");
    return false;
}

void GoldParlorManager::GetJackpotInitData(bool, bool, bool) { NOT_BUILT_YET("GoldParlorManager::GetJackpotInitData"); }

void GoldParlorManager::PostCoinUpdateToTWMachines(std::int64_t, const std::string&) {
    NOT_BUILT_YET("GoldParlorManager::PostCoinUpdateToTWMachines");
}

void GoldParlorManager::LoadTWMachine(const std::string&, const std::string&, const std::string&, const std::string&,
                                      EngineArray*, std::int64_t, std::int64_t, int, const std::string&, bool,
                                      const std::string&, bool, std::int64_t, const std::string&, std::int64_t,
                                      const std::string&, const std::string&, const std::string&) {
    NOT_BUILT_YET("GoldParlorManager::LoadTWMachine");
}

void GoldParlorManager::LoadTWKenoMachine(const std::string&, const std::string&, const std::string&, EngineArray*,
                                          std::int64_t, std::int64_t, const std::string&, bool, const std::string&,
                                          bool, std::int64_t) {
    NOT_BUILT_YET("GoldParlorManager::LoadTWKenoMachine");
}

void GoldParlorManager::LoadTWScratcherMachine(const std::string&, std::int64_t, const std::string&, bool,
                                               const std::string&, bool, std::int64_t) {
    NOT_BUILT_YET("GoldParlorManager::LoadTWScratcherMachine");
}

void GoldParlorManager::LoadTWScoreboxMachine(const std::string&, const std::string&, EngineDictionary*,
                                              const std::string&, bool, const std::string&, bool, std::int64_t) {
    NOT_BUILT_YET("GoldParlorManager::LoadTWScoreboxMachine");
}

void GoldParlorManager::LoadSpinMachine(const std::string&, const std::string&, EngineArray*, int, const std::string&,
                                        const std::string&, int, bool, std::int64_t, bool) {
    NOT_BUILT_YET("GoldParlorManager::LoadSpinMachine");
}

void GoldParlorManager::UpdateJackpotData() { NOT_BUILT_YET("GoldParlorManager::UpdateJackpotData"); }

void GoldParlorManager::ShowGame(bool) { NOT_BUILT_YET("GoldParlorManager::ShowGame"); }

void GoldParlorManager::HideGame(bool) { NOT_BUILT_YET("GoldParlorManager::HideGame"); }

void GoldParlorManager::NotifyLevelUpdate(long) { NOT_BUILT_YET("GoldParlorManager::NotifyLevelUpdate"); }

bool GoldParlorManager::HandleBackButtonFunction() {
    NOT_BUILT_YET("GoldParlorManager::HandleBackButtonFunction");
    return false;
}

void GoldParlorManager::PostMessageToTWMachines(const std::string&, EngineObject*, const std::string&,
                                                const std::string&) {
    NOT_BUILT_YET("GoldParlorManager::PostMessageToTWMachines");
}

std::string GoldParlorManager::GetCurrentLobbyName() const {
    NOT_BUILT_YET("GoldParlorManager::GetCurrentLobbyName");
    return {};
}

LoungeWebViewScreen* GoldParlorManager::GetJackPotWebView() const {
    NOT_BUILT_YET("GoldParlorManager::GetJackPotWebView");
    return nullptr;
}

} // namespace goldparlor
