#pragma once

/// Notifications for what happens outside the game, posted when the Java utilities call in.
namespace velisto {

inline constexpr const char* kGameLaunchWithURLSchemeEvent = "kGameLaunchWithURLSchemeEvent";
inline constexpr const char* kGameLaunchWithFBURLSchemeEvent = "kGameLaunchWithFBURLSchemeEvent";
inline constexpr const char* kTWGameLaunchWithPushNotification = "kTWGameLaunchWithPushNotification";
/// Carries the channel that the player shared through, as a string.
inline constexpr const char* kTWActionSheetShareSuccessNotification = "kTWActionSheetShareSuccessNotification";
inline constexpr const char* kTWActionSheetShareCancelNotification = "kTWActionSheetShareCancelNotification";
/// Carries the player's state, as a string.
inline constexpr const char* kTWYouTubeVideoPlayerStateChangedNotification =
    "kTWYouTubeVideoPlayerStateChangedNotification";
inline constexpr const char* kTWLoyaltyMallExittedNotification = "kTWLoyaltyMallExittedNotification";
inline constexpr const char* kShowLoyaltyTooltip = "SHOW_LOYALTY_TOOLTIP";
inline constexpr const char* kTWAndroidAdvertisingIDUpdatedEvent = "kTWAndroidAdvertisingIDUpdatedEvent";
inline constexpr const char* kTWAndroidXPBarUpdatedToNewLevel = "kTWAndroidXPBarUpdatedToNewLevel";

} // namespace velisto
