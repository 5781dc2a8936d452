/*
 * Pays the player a coin reward for logging in and then closes itself. The button, the back key
 * and a close request can all lead to CollectBtnAction, which pays, records the reward against the
 * kind of login in use and starts a countdown. Update runs that countdown and asks for the close
 * again, which ClosePopUp then lets through because the reward has been collected.
 */
#include "features/social/FacebookSyncRewardPopup.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoHUD.h"
#include "casino/WLGameDelegate.h"
#include "data/player/SunnyUserData.h"
#include "display/text/TWBMFontLabel.h"
#include "engine/audio/EngineAudio.h"
#include "features/gifting/TWGiftingSystem.h"
#include "features/social/LoginRewardSource.h"
#include "features/social/TWFacebookAdapter.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/VLSUtils.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace sunnyCove {
namespace {} // namespace

Ref<tarnwick::TWPopupScreen> FacebookSyncRewardPopup::Create(std::int64_t reward) {
    return MakeRef<FacebookSyncRewardPopup>(reward);
}

void FacebookSyncRewardPopup::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadLayout("FacebookSyncRewardPopup", 1);
    ArrangeLayoutObjects();
}

velisto::VLSDrawable* FacebookSyncRewardPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Button") return addDisplayChild(entry.Make<tarnwick::TWButton>());
    if (entry.type == "Text") return addDisplayChild(entry.Make<velisto::TWBMFontLabel>());
    return SCCPopupScreen::CreateEntry(entry);
}

void FacebookSyncRewardPopup::ArrangeLayoutObjects() {
    collectButton = BindButton("Collect", {this, &FacebookSyncRewardPopup::CollectBtnAction});
    WriteLabel("CoinAmount", velisto::VLSUtils::FormatNumberWithComma(amount), "SourceSansBoldPurple_100", 0.9f);
    WriteLabel("Heading", "THANK YOU FOR LOGGING IN!", kTitleFont, 0.7f);
    WriteLabel("Info", "You have been rewarded", kBodyFont, 0.6f);
}

bool FacebookSyncRewardPopup::BothRewardsAwarded() {
    const whitelabel::WLUserData& record = whitelabel::PlayerRecord();
    return record.GetSSORewardedStatus() && record.GetFBRewardedStatus();
}

void FacebookSyncRewardPopup::CollectBtnAction() {
    // Paid once, whichever of the button, the back key or a close request comes first.
    if (collected) return;
    collected = true;
    tarnwick::TWCasinoManager& casino = whitelabel::Casino();
    casino.AddPrimaryCurrency(amount);
    // An empty source skips only the machine event; the coins have been added already.
    if (const std::string source = tarnwick::LoginRewardSource(); !source.empty()) {
        casino.TriggerMachineEventCoinSource(tarnwick::SourceType::Free, source, amount, "onetime_bonus", "");
    }
    SunnyUserData* record = SunnyUserData::GetInstance();
    // Tested before the status update below, which may set this very status; the other way round,
    // the bonus request could be skipped on the first such reward.
    if (record && !record->GetSSORewardedStatus()) {
        tarnwick::TWVIPManager::GetInstance()->GetBonusDataForEvent("fbLogin", 0, 1);
    }
    if (record) {
        // One status is set for each collection: the Facebook one when its adapter is logged in,
        // the SSO one otherwise. BothRewardsAwarded needs the two of them.
        tarnwick::TWFacebookAdapter::GetInstance()->IsLoggedIn() ? record->UpdateFBRewardedStatus()
                                                                 : record->UpdateSSORewardedStatus();
    }
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackGUIEvents("popup", "collect", "FBSync_Reward",
                                                                      std::to_string(casino.GetCurrentLevel()));
    if (tarnwick::TWCasinoHUD* hud = casino.getHUD(); hud && collectButton) {
        hud->CollectCoinsFrom({collectButton->GetCenterX(), collectButton->GetCenterY()});
    }
    closing = true;
    closeCountdown = kCloseDelay;
    DisableAllButtons();
    tarnwick::TWGiftingSystem* gifts = tarnwick::TWGame::GetGiftingSystem();
    if (gifts) {
        gifts->RefreshGiftData();
        gifts->FBRefreshUI(nullptr);
    }
    EngineAudio::Shared().PlayEffect("coinFly.mp3");
    if (record) {
        record->SaveUserDataToServer();
        record->SaveOffsetDataToServer();
    }
}

void FacebookSyncRewardPopup::Update(std::int64_t time) {
    if (closing) {
        // With a countdown of 2, two updates count down and the third closes. `closing` is cleared
        // first, so the close is asked for once.
        if (closeCountdown < 1) {
            closing = false;
            ClosePopUp();
        } else {
            --closeCountdown;
        }
    }
    SCCPopupScreen::Update(time);
}

void FacebookSyncRewardPopup::ClosePopUp() {
    // An uncollected reward turns the close into a collection and nothing closes yet; the
    // countdown brings the call back with `collected` set. If both rewards are already on record,
    // the popup closes without paying.
    if (!BothRewardsAwarded() && !collected) return CollectBtnAction();
    auto* game = tarnwick::TWGame::GetCustomeGameDelegate<whitelabel::WLGameDelegate>();
    if (game && game->getExitMachineAfterRewardCollection()) {
        game->HandleHudButtons("MainLobbyButton");
        // Cleared after use, so one request leads to one press of the lobby button.
        game->setExitMachineAfterRewardCollection(false);
    }
    SCCPopupScreen::ClosePopUp();
}

// Does not close the popup directly: the first press collects, and later ones are ignored while
// the countdown runs.
void FacebookSyncRewardPopup::HandleBackButton() {
    if (!collected && !BothRewardsAwarded()) CollectBtnAction();
}

} // namespace sunnyCove
