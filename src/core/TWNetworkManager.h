#pragma once

namespace tarnwick {

/// Polls the device's connection from the main loop. It takes two failed polls to call the connection lost, and
/// repeats its announcement for as long as the disconnect popup disagrees with it.
class TWNetworkManager {
public:
    static constexpr int kOnlinePollFrames = 480;

    TWNetworkManager() = delete;

    /// Counts one frame, and polls when due.
    static void UpdateNetworkStatus(int interval = kOnlinePollFrames);
    static void updateStatus();
    static bool IsConnected();
    /// The disconnect popup says when it opens and closes.
    static void SetPopupStatus(bool showing);
};

} // namespace tarnwick
