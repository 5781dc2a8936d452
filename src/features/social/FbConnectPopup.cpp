/*
 * Builds the connect invitation, fills in the reward and starts the login or closes. LoadContent
 * must load the layout before it calls ArrangeLayoutObjects, because that step finds buttons,
 * labels and pictures by their layout names. The reward amount comes from the incentives table,
 * while whether it is shown at all depends on the game delegate.
 */
#include "features/social/FbConnectPopup.h"

#include "casino/CasinoAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "core/TWPlatformSDKManager.h"
#include "data/player/IncentivesVO.h"
#include "display/text/BitmapFontLabel.h"
#include "display/text/TWBMFontLabel.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "foundation/NumberConversion.h"
#include "foundation/VLSUtils.h"

namespace sunnyCove {

Ref<tarnwick::TWPopupScreen> FbConnectPopup::Create() { return MakeRef<FbConnectPopup>(); }

// The loop does not stop at a match, so with two "login" rows of 500 and 800 the result is 800.
std::int64_t FbConnectPopup::LoginReward() {
    std::int64_t reward = 0;
    for (const auto& incentive : whitelabel::GameData().GetVOVector<IncentivesVO>(IncentivesVO::kSheet)) {
        if (incentive->id == "login") reward = velisto::StringToNumber<std::int64_t>(incentive->amount);
    }
    return reward;
}

void FbConnectPopup::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadLayout("FbConnectPopup", 1);
    ArrangeLayoutObjects();
}

velisto::VLSDrawable* FbConnectPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Button") return addDisplayChild(entry.Make<tarnwick::TWButton>());
    if (entry.type == "Label") return addDisplayChild(entry.Make<velisto::TWBMFontLabel>());
    if (entry.type == "Animation") return AddSprite(entry);
    return SCCPopupScreen::CreateEntry(entry);
}

void FbConnectPopup::ArrangeLayoutObjects() {
    // An absent close button leaves the inherited closeButton as it was; the rest of the popup is
    // still arranged.
    if (tarnwick::TWButton* close = BindButton("CloseBtnMediumBg", {this, &FbConnectPopup::CloseBtnAction})) {
        close->SetTouchExtraOffsetX(2);
        close->SetTouchExtraOffsetY(2);
        closeButton = close;
    }
    BindButton("ConnectBtn", {this, &FbConnectPopup::FBConnectBtnAction});
    WriteLabel("RewardsText", velisto::VLSUtils::FormatNumberWithComma(LoginReward()), "SourceSansBold_100", 0.5f,
               engine::kAlignLeft);
    // Once the reward for connecting has gone to another login, the invitation promises no coins.
    const bool rewardDue = SCCGameDelegate::SocialSignInRewardDue();
    // These four objects and "InviteWithoutReward" take opposite states, so one of the two
    // invitations shows and never both. The amount is written even when it is then hidden.
    for (const char* name : {"Invite", "RewardBand", "CoinIcon", "RewardsText"}) ShowObject(name, rewardDue);
    ShowObject("InviteWithoutReward", !rewardDue);
}

void FbConnectPopup::ShowObject(const char* name, bool shown) const {
    // A name the layout lacks is skipped, so a layout may leave out any of these objects.
    if (velisto::VLSBasicObject* object = GetLayoutObjectByName(name)) object->SetVisible(shown);
}

void FbConnectPopup::FBConnectBtnAction() {
    // The name is stored before the login starts, so it is already in place whenever the login's
    // outcome arrives. This handler leaves the popup open.
    tarnwick::TWGame::GetInstance()->setFbSyncPopupName("FbConnectPopup");
    tarnwick::TWSocialLoginAdapter::GetInstance()->ShowFacebookLogin("", "", nullptr);
}

// The back key ends here too, so both ways out log the same event before the popup closes.
void FbConnectPopup::CloseBtnAction() {
    tarnwick::TWPlatformSDKManager::GetInstance()->LogCustomEvent("fbconnect_popup_close");
    ClosePopUp();
}

} // namespace sunnyCove
