/*
 * Holds the shared names as plain text, which TWGame::HandleEvent compares by content. It also
 * searches names for words such as "CurtainRaiser:" and "NPS_ACTIVE", so a new name containing one
 * would be diverted.
 */
#pragma once

namespace tarnwick {

/// Names that the core and the features share.
struct TWGameEvents {
    // Notifications.
    static constexpr const char* ReloadGame = "TWGameEvents::ReloadGame";
    /// Carries the name of the server method that loading has just sent or heard back from.
    static constexpr const char* TWLoadingCompletedProcess = "TWGameEvents::TWLoadingCompletedProcess";
    static constexpr const char* NewActiveSession = "REFRESH_GAME_NEW_ACTIVE_SESSION";
    static constexpr const char* ExitSurfacing = "ExitSurfacing";
    static constexpr const char* DeviceRotationCompleted = "kDeviceRotationCompleted";

    // Events for `TWGame::HandleEvent`.
    static constexpr const char* AppLaunched = "APP_LAUNCHED";
    static constexpr const char* AppEnterBackground = "APP_ENTER_BACKGROUND";
    static constexpr const char* AppEnterForeground = "APP_ENTER_FOREGROUND";
    // HandleEvent handles this one itself and does not forward it to the delegate.
    static constexpr const char* TimeEventDataFetched = "TIMEEVENT_DATA_FETCH_COMPLETED";
    static constexpr const char* GameDataUpdated = "GAME DATA UPDATED";
    // Sent before the first screen is chosen.
    static constexpr const char* LoadingCompleted = "LOADING COMPLETED";
    // Sent when the lobby is the first screen after loading, not when the daily bonus opens
    // instead.
    static constexpr const char* InitialLobbyLaunch = "INITIAL_LOBBY_LAUNCH";
    // Also makes loading retry its failed steps.
    static constexpr const char* NoMorePopups = "NOMORE_POPUP_TO_TRIGGER";
    static constexpr const char* NetworkDisabled = "TWGameEvents::NetworkDisabled";
    static constexpr const char* NetworkEnabled = "TWGameEvents::NetworkEnabled";
    static constexpr const char* NetworkRetry = "TWGameEvents::NetworkRetry";
    static constexpr const char* UserLoggedInToFB = "TWGameEvents::UserLoggedInToFB";
    static constexpr const char* UserDeclinedFBLogin = "TWGameEvents::UserDeclinedFBLogin";
};

} // namespace tarnwick
