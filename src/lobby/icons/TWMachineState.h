#pragma once

namespace tarnwick {

/// Where a machine stands for this player and this build. Other code tests these by number.
enum TWMachineState {
    /// Its files are not on the device; a tap downloads them.
    kMachineStateNotDownloaded = 0,
    kMachineStateDownloading = 1,
    /// Downloaded and unpacked; a tap opens it.
    kMachineStateDownloaded = 2,
    /// Needs no download; a tap opens it.
    kMachineStateReady = 3,
    /// Not unlocked for the player, or a room that the player has not bought.
    kMachineStateLocked = 4,
    /// Needs a newer app, or belongs to another app. Also the state before the first evaluation.
    kMachineStateUnavailable = 5,
    /// Not offered in the player's country.
    kMachineStateRestricted = 6,
    kMachineStateUnderMaintenance = 7,
    /// Not offered on this platform.
    kMachineStateUnsupported = 8,
};

} // namespace tarnwick
