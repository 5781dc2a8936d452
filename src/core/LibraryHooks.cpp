/*
 * Fills the shared hook table during static initialisation, so that lower layers can report
 * errors, read the access token and display kind, and finish drawing the HUD without depending on
 * the classes used here.
 */
#include "casino/TWCasinoHUD.h"
#include "casino/TWCasinoManager.h"
#include "display/EngineUtils.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/Hooks.h"
#include "services/analytics/TWInhouseErrorTracker.h"

namespace {

using namespace tarnwick;
using Text = const std::string&;

/// Gives the foundation and the display the few things that they need from the layers above them.
bool InstallHooks() {
    velisto::Hooks& hooks = velisto::GetHooks();
    // Each hook looks its singleton up when it is called, so installing the hooks creates none of
    // them.
    hooks.reportError = [](Text title, Text message, Text owner) {
        TWInhouseErrorTracker::GetInstance()->TrackErrorMessage(title, message, owner);
    };
    hooks.reportErrorFromMainThread = [](Text title, Text message, Text owner) {
        TWInhouseErrorTracker::GetInstance()->TrackErrorMessageFromMainThread(title, message, owner);
    };
    hooks.socialAccessToken = [] { return TWFacebookAdapter::GetInstance()->GetFBAccessToken(); };
    hooks.isHDDisplay = [] { return velisto::EngineUtils::GetInstance()->getIsHDDisplay(); };
    hooks.hudPostDraw = [] {
        // The `Ref` holds the HUD for the length of the call; without a HUD nothing is drawn.
        if (const Ref<TWCasinoHUD> hud = TWCasinoManager::GetInstance()->getHUD()) hud->PostDraw();
    };
    return true;
}

// Exists for the side effect of its initialiser; nothing reads the value.
[[maybe_unused]] const bool kInstalledAtLoad = InstallHooks();

} // namespace
