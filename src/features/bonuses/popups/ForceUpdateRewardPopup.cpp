/*
 * Pays the update reward once, through either the collect button or the close button. Both end in
 * the collecting method, which pays, saves, clears the stored offer and schedules the real
 * closing. The collected flag decides what a request to close means: before collecting it pays,
 * afterwards it closes.
 */
#include "features/bonuses/popups/ForceUpdateRewardPopup.h"

#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "display/tween/Tweener.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"

using velisto::LayoutEntry;
using velisto::VLSDrawable;

namespace whitelabel {
namespace {

constexpr std::int64_t kStandardReward = 10000;
constexpr int kFramesBeforeClosing = 120;

// The text is tested before the number is read, so that an empty setting means 10,000 coins while
// a configured 0 remains 0.
std::int64_t Reward() {
    const std::string configured = tree::Text(GameData().getGameConfig(), "forceUpdateReward");
    return configured.empty() ? kStandardReward : tree::Int64(GameData().getGameConfig(), "forceUpdateReward");
}

} // namespace

void ForceUpdateRewardPopup::LoadContent() {
    collected = false;
    TWPopupScreen::LoadContent();
    LoadFontConfig("ForceUpdateRewardFontConfig.json");
    LoadLayout("ForceUpdateRewardPopup", 2);
    if (tarnwick::TWButton* close = GetButtonByName("CloseBtn")) {
        close->SetCallback({this, &ForceUpdateRewardPopup::ClosePopUp});
        // Widens the touch area by the button's own size, so a button 40 wide gets an extra offset
        // of 40.
        close->SetTouchExtraOffsetX(close->GetWidth());
        close->SetTouchExtraOffsetY(close->GetHeight());
        AddToInteractiveList(close);
        closeButton = close;
    }
}

VLSDrawable* ForceUpdateRewardPopup::CreateEntry(const LayoutEntry& entry) {
    const Callback collect(this, &ForceUpdateRewardPopup::CollectButtonPressed);
    return Build(entry,
                 {
                     {"*", "Message1", AsLabel("Here is your coin boost")},
                     {"*", "Value", AsLabel(velisto::VLSUtils::FormatNumberWithSigns(Reward(), 3))},
                     {"*", "CollectNow", AsButton(collect).Into(collectButton)},
                     {"*", "Title", AsLabel("THANKS FOR THE UPDATE")},
                     {"Button", "*",
                      [this](const LayoutEntry& button) { return addDisplayChild(button.Make<tarnwick::TWButton>()); }},
                 });
}

// Both buttons are disabled so that no second tap pays again during the wait. The coins are added
// even without a collect button; only the game delegate's call, which needs the button's position,
// is skipped then.
void ForceUpdateRewardPopup::CollectButtonPressed() {
    if (closeButton) closeButton->DisableTouch();
    collected = true;
    const std::int64_t reward = Reward();
    if (collectButton) collectButton->DisableButton();
    // Has to come before the delay at the end is added, or it could remove the very tween that
    // closes the popup.
    velisto::Tweener::RemoveTweensInAScreen(this);
    if (auto* casino = tarnwick::TWGame::GetCustomeGameDelegate<WLGameDelegate>(); casino && collectButton)
        casino->OnForceReloadRewardCollect({collectButton->GetCenterX(), collectButton->GetCenterY()});
    Casino().AddPrimaryCurrency(reward);
    Casino().TriggerMachineEventCoinSource(tarnwick::SourceType::Free, "force_update_reward", reward, "onetime_bonus",
                                           "");
    PlayerService().SaveOffsetUserData();
    // The coins are added before the saves, and the stored offer is cleared after them.
    PlayerService().SaveModifiedUserData();
    velisto::VLSUserDefaults* defaults = velisto::VLSUserDefaults::standardUserDefaults();
    defaults->setBool(false, "FORCE_UPDATE_REWARD_AVAILABLE");
    defaults->synchronize();
    velisto::Tweener::AddDelay(kFramesBeforeClosing, {this, &ForceUpdateRewardPopup::ClosePopUp});
}

// The first call collects, and the delay set there calls again 120 frames later. By then the flag
// is set, so that second call reaches the base class.
void ForceUpdateRewardPopup::ClosePopUp() {
    if (collected) return TWPopupScreen::ClosePopUp();
    CollectButtonPressed();
}

} // namespace whitelabel
