#pragma once

namespace tarnwick {

/// The notifications of `TWNetworkManager`.
struct TWNetworkEvents {
    static const char* NetworkConnectionLost() { return "TWNetworkEventsNetworkConnectionLost"; }
    static const char* NetworkConnectionGain() { return "TWNetworkEventsNetworkConnectionGain"; }
};

} // namespace tarnwick
