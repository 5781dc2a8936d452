/*
 * Maps the stored login type to its coin source by exact, case-sensitive comparison, so "Facebook"
 * with a capital gives the empty string.
 */
#include "features/social/LoginRewardSource.h"

#include "foundation/VLSUserDefaults.h"

namespace tarnwick {

std::string LoginRewardSource() {
    const std::string type = velisto::UserDefaults().getString("LOGIN_TYPE");
    if (type == "facebook") return "fb_login";
    if (type == "apple") return "apple_login";
    if (type == "google") return "google_login";
    if (type == "email") return "email_bonus";
    return {};
}

} // namespace tarnwick
