#pragma once

#include <string>

namespace tarnwick {

/// The coin source that reports a login's reward, by the player's last login type ("LOGIN_TYPE"): "fb_login",
/// "apple_login", "google_login" or "email_bonus". Empty for any other type, which reports nothing.
std::string LoginRewardSource();

} // namespace tarnwick
