/*
 * Owns the one manager instance, issues the stamps and signatures for web-game messages, and
 * forwards view commands to WebviewBaseScreen. The static operations reach their state through
 * sharedManager, which creates the instance on first use. Showing or hiding a game also drives the
 * native transition, after the call to the web view.
 */
#include "games/web/SpinGameManager.h"

#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/Settings.h"
#include "foundation/VLSUtils.h"
#include "games/web/WebviewBaseScreen.h"
#include "net/http/VLSHTTPClient.h"
#include "services/device/TWNativeTransitionAdapter.h"

namespace dorodavir {
namespace {

// The holder is allocated once and never deleted, so no static destructor releases the manager at
// process exit; Purge empties it instead.
Ref<SpinGameManager>& SpinGameManagerInstance() {
    static auto* instance = new Ref<SpinGameManager>;
    return *instance;
}

} // namespace

SpinGameManager* SpinGameManager::sharedManager() {
    Ref<SpinGameManager>& instance = SpinGameManagerInstance();
    if (!instance) instance = Ref<SpinGameManager>::Adopt(new SpinGameManager);
    return instance;
}

void SpinGameManager::Purge() { SpinGameManagerInstance() = nullptr; }

SpinGameManager::~SpinGameManager() {
    setValidateClient(nullptr);
    setRequestClient(nullptr);
    playerToken.clear();
    lastUpdatedTime = 0;
}

velisto::VLSHTTPClient* SpinGameManager::getValidateClient() const { return validateClient; }

// Setting the client that is already held is skipped, so its reference is left untouched.
void SpinGameManager::setValidateClient(velisto::VLSHTTPClient* client) {
    if (client != validateClient.Get()) validateClient = client;
}

velisto::VLSHTTPClient* SpinGameManager::getRequestClient() const { return requestClient; }

void SpinGameManager::setRequestClient(velisto::VLSHTTPClient* client) {
    if (client != requestClient.Get()) requestClient = client;
}

std::int64_t SpinGameManager::GetServerTimeStamp() {
    SpinGameManager* manager = sharedManager();
    std::int64_t stamp = tarnwick::TWGame::GetUserDataManager()->GetCurrentServerTime();
    // With 100 as the last stamp, a server clock of 100 or 95 gives 101, while 105 gives 105. Two
    // calls within one second therefore still get different stamps.
    if (stamp <= manager->getLastGeneratedTimeStamp()) stamp = manager->getLastGeneratedTimeStamp() + 1;
    manager->setLastGeneratedTimeStamp(stamp);
    return stamp;
}

std::int64_t SpinGameManager::GetLastEventTimeStamp() { return sharedManager()->getSavedEventTimeStamp(); }

void SpinGameManager::SetEventLastTimeStamp(long long stamp) { sharedManager()->setSavedEventTimeStamp(stamp); }

// With a "SLOTS", b "u1" and salt "x", the text hashed is "SLOTS|u1x". Any change to the order or
// the separator changes every signature.
std::string SpinGameManager::GetTWHashValue(const std::string& a, const std::string& b) {
    // Nothing separates the id from the salt: the pages hash the same text.
    return velisto::VLSUtils::digestString(a + "|" + b + velisto::GetSettings().webMessageSalt);
}

void SpinGameManager::ShowGame(bool flag) {
    WebviewBaseScreen::ShowGame(flag);
    tarnwick::TWNativeTransitionAdapter::Show();
}

void SpinGameManager::HideGame(bool flag) {
    WebviewBaseScreen::HideGame(flag);
    tarnwick::TWNativeTransitionAdapter::Hide();
}

void SpinGameManager::Reload(bool flag) { WebviewBaseScreen::Reload(flag); }

void SpinGameManager::ForceReload(bool flag) { WebviewBaseScreen::ForceReload(flag); }

void SpinGameManager::SetVolume(bool on) { WebviewBaseScreen::SetVolume(on); }

void SpinGameManager::SetMusicVolume(bool on) { WebviewBaseScreen::SetMusicVolume(on); }

void SpinGameManager::SetSFXVolume(bool on) { WebviewBaseScreen::SetSFXVolume(on); }

void SpinGameManager::ReCreateHUD() { WebviewBaseScreen::ReCreateHUD(); }

void SpinGameManager::DisableAutoRotate() { WebviewBaseScreen::DisableAutoRotate(); }

void SpinGameManager::DisableAutoRotateOnPortrait() { WebviewBaseScreen::DisableAutoRotateOnPortrait(); }

} // namespace dorodavir
