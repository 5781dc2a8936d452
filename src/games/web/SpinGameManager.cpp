#include "games/web/SpinGameManager.h"

#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/NotBuiltYet.h"
#include "foundation/Settings.h"
#include "foundation/VLSUtils.h"

#include <curl/curl.h>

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

void SpinGameManager::PostCoinUpdateToTWMachines(std::int64_t, const std::string&, const std::string&) {
    NOT_BUILT_YET("SpinGameManager::PostCoinUpdateToTWMachines");
}

void SpinGameManager::PostMessageToTWMachines(const std::string&, const std::string&, const std::string&,
                                              const std::string&) {
    NOT_BUILT_YET("SpinGameManager::PostMessageToTWMachines");
}

void SpinGameManager::StopSlotsAutoSpin(const std::string&, const std::string&) {
    NOT_BUILT_YET("SpinGameManager::StopSlotsAutoSpin");
}

std::int64_t SpinGameManager::GetServerTimeStamp() {
    SpinGameManager* manager = sharedManager();
    std::int64_t stamp = tarnwick::TWGame::GetUserDataManager()->GetCurrentServerTime();
    if (stamp <= manager->lastGeneratedTimeStamp) stamp = manager->lastGeneratedTimeStamp + 1;
    manager->lastGeneratedTimeStamp = stamp;
    return stamp;
}

std::int64_t SpinGameManager::GetLastEventTimeStamp() { return sharedManager()->savedEventTimeStamp; }

void SpinGameManager::SetEventLastTimeStamp(long long stamp) { sharedManager()->savedEventTimeStamp = stamp; }

std::string SpinGameManager::GetTWHashValue(const std::string& a, const std::string& b) {
    // Nothing separates the id from the salt: the pages hash the same text.
    return velisto::VLSUtils::digestString(a + "|" + b + velisto::GetSettings().webMessageSalt);
}

std::string SpinGameManager::EncodeMachineData(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    const std::string percentEncoded = escaped ? escaped : "";
    curl_free(escaped);
    return velisto::VLSUtils::base64_encode(reinterpret_cast<const unsigned char*>(percentEncoded.data()),
                                            static_cast<unsigned>(percentEncoded.size()));
}

void SpinGameManager::SetVolume(bool /*effects*/) { NOT_BUILT_YET("SpinGameManager::SetVolume"); }

void SpinGameManager::PostVolumeUpdateToTWMachines(bool /*music*/, bool /*effects*/, const std::string& /*userKey*/,
                                                   const std::string& /*machineName*/) {
    NOT_BUILT_YET("SpinGameManager::PostVolumeUpdateToTWMachines");
}

} // namespace dorodavir
