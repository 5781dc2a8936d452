#include "core/TWNetworkManager.h"

#include "core/TWNetworkEvents.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {

namespace {

constexpr int kOfflinePollFrames = 240;
constexpr int kFailedPollsUntilLost = 2;

// Starts full, so that the first frame polls.
int framesSincePoll = TWNetworkManager::kOnlinePollFrames;
int failedPolls = 0;
bool connected = true;
bool popupShowing = false;

} // namespace

void TWNetworkManager::UpdateNetworkStatus(int interval) {
    if (++framesSincePoll <= (connected ? interval : kOfflinePollFrames)) return;
    updateStatus();
    framesSincePoll = 0;
}

void TWNetworkManager::updateStatus() {
    // Without a certificate bundle that can be read, no server answers: the player hears of it as of a lost network.
    const bool online =
        velisto::TWGenericUtils::IsConnectedToNetwork() && velisto::VLSFileSaverAdapter::CanReadCACert();
    if (online) failedPolls = 0;
    const bool popupIsWrong = connected == popupShowing;
    if (online == connected && !popupIsWrong) return;
    if (!online && ++failedPolls < kFailedPollsUntilLost) return;
    connected = online;
    velisto::Post(online ? TWNetworkEvents::NetworkConnectionGain() : TWNetworkEvents::NetworkConnectionLost());
}

bool TWNetworkManager::IsConnected() { return connected; }

void TWNetworkManager::SetPopupStatus(bool showing) { popupShowing = showing; }

} // namespace tarnwick
