/*
 * Builds a free-coins tile from its layout, matches its buttons to the player's record and hands
 * taps to the controller. CreateEntry keeps weak references to the parts it makes, and later
 * methods check them for null because a tile need not have every part. ArrangeWidgetElements
 * applies the claimed state, so it has to run once the entries exist. A tap sets tapPending, which
 * starts a countdown in OnViewUpdate; when that runs out the buttons are enabled and
 * ArrangeWidgetElements runs again, so a claimed offer ends up disabled after all.
 */
#include "features/gifting/GetFreeCoinsWidgetView.h"

#include "casino/CasinoAccess.h"
#include "data/config/TWCoinPackageVO.h"
#include "display/text/TWBMFontLabel.h"
#include "features/gifting/GetFreeCoinsWidgetController.h"
#include "foundation/NumberConversion.h"
#include "foundation/VLSUtils.h"
#include "store/purchases/TWInAppManager.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWWidgetsManager.h"

using tarnwick::TWButton;

namespace velisto {
namespace {

using Kind = FreeCoinsWidgetType;

} // namespace

std::string GetFreeCoinsWidgetView::WorthText(const GetFreeCoinsWidgetModel& model) {
    tarnwick::TWInAppManager& store = *tarnwick::TWInAppManager::GetInstance();
    if (store.getShowInLocalCurrency() && !model.inAppPack.empty()) {
        // If no package matches, control falls through to the configured dollar worth, so the
        // label still gets a text.
        if (const tarnwick::TWCoinPackageVO* pack = store.GetInAppVOWithOutPackName(model.inAppPack)) {
            return pack->GetDisplayPrice();
        }
    }
    std::string worth = NumberToString(model.dollarWorth);
    // Pads on the left to two characters: a worth that prints as "5" becomes "$05", while "10"
    // stays "$10".
    if (worth.size() < 2) worth.insert(0, 2 - worth.size(), '0');
    return "$" + worth;
}

FreeCoinsWidgetType GetFreeCoinsWidgetView::Kind() const {
    const auto* model = GetModel<GetFreeCoinsWidgetModel>();
    return model ? model->kind : Kind::SocialLoginConnectWidget;
}

GetFreeCoinsWidgetController* GetFreeCoinsWidgetView::Controller() const {
    return GetController<GetFreeCoinsWidgetController>();
}

VLSDrawable* GetFreeCoinsWidgetView::CreateEntry(const LayoutEntry& entry) {
    const auto* model = GetModel<GetFreeCoinsWidgetModel>();
    if (!model) return nullptr;
    const bool social = model->kind == Kind::SocialLoginConnectWidget;
    const bool club = model->kind == Kind::ClubGConnectWidget;
    // Accepts a name only for this tile's own kind. On a club tile "ClubGBg" passes and
    // "SocialLoginConnectBg" does not, so a layout may list the parts of both offers.
    const auto own = [&](std::string_view socialName, std::string_view clubName) {
        return (social && entry.name == socialName) || (club && entry.name == clubName);
    };
    if (social && entry.Is("Button", "SocialLoginConnect")) {
        return connectButton = AddButton(entry, {this, &GetFreeCoinsWidgetView::OnEmailConnectBtnTap});
    }
    if (club && entry.Is("Button", "Link"))
        return linkButton = AddButton(entry, {this, &GetFreeCoinsWidgetView::OnClubGbtnTap});
    if (entry.type == "HolderBg" && own("SocialLoginConnectBg", "ClubGBg")) return background = AddSprite(entry);
    if (entry.type == "ShineAnimation" && own("SocialLoginConnectButtonShine", "ClubGButtonShine")) {
        return shine = AddSprite(entry);
    }
    if (entry.type == "GlowAnimation" && own("SocialLoginConnectGlowAnim", "ClubGGlowAnim"))
        return glow = AddSprite(entry);
    if (entry.Is("Claimed", "Claimed")) {
        claimedMarker = AddSprite(entry);
        // Stays hidden until ArrangeWidgetElements finds the offer claimed or OnRewardClaimed
        // runs.
        claimedMarker->SetVisible(false);
        return claimedMarker.Get();
    }
    if (entry.type != "Label") return nullptr;
    if (entry.name == "InfoText") return AddLabel(entry, model->infoText);
    if (entry.name == "CoinAmount")
        return amountLabel = AddLabel(entry, VLSUtils::FormatNumberWithComma(model->rewardValue));
    if (entry.name == "CoinText") return captionLabel = AddLabel(entry, model->rewardType);
    if (entry.name == "WorthText") return worthCaptionLabel = AddLabel(entry, "WORTH");
    if (entry.name == "DollarValue") return worthValueLabel = AddLabel(entry, WorthText(*model));
    return nullptr;
}

void GetFreeCoinsWidgetView::SetClaimed(TWButton* button, bool claimed) {
    // The marker is set before the button check, so it is right even when the layout has no
    // button.
    if (claimedMarker) claimedMarker->SetVisible(claimed);
    if (!button) return;
    claimed ? button->DisableButton() : button->EnableButton();
}

void GetFreeCoinsWidgetView::ArrangeWidgetElements() {
    const whitelabel::WLUserData& record = whitelabel::PlayerRecord();
    switch (Kind()) {
    case Kind::SocialLoginConnectWidget: {
        const bool claimed = record.GetSSORewardedStatus();
        SetClaimed(connectButton.Get(), claimed);
        if (claimed) OnEndAnimation(Kind::SocialLoginConnectWidget);
        break;
    }
    case Kind::ClubGConnectWidget: {
        const bool claimed = record.clubGUpdateStatus;
        SetClaimed(linkButton.Get(), claimed);
        if (claimed) OnEndAnimation(Kind::ClubGConnectWidget);
        break;
    }
    case Kind::WatchAdWidget:
        if (worthCaptionLabel) worthCaptionLabel->SetVisible(false);
        if (worthValueLabel) worthValueLabel->SetVisible(false);
        // A zero reward would otherwise read "0" here, the text CreateEntry made from rewardValue.
        if (const auto* model = GetModel<GetFreeCoinsWidgetModel>(); model && model->rewardValue == 0 && amountLabel) {
            amountLabel->SetText("FREE");
        }
        break;
    default: break;
    }
}

void GetFreeCoinsWidgetView::OnEndAnimation(FreeCoinsWidgetType kind) {
    // The club's tile keeps its shine and glow even once claimed.
    if (kind != Kind::SocialLoginConnectWidget) return;
    for (VLSBasicObject* effect : {shine.Get(), glow.Get()}) {
        if (!effect) continue;
        effect->SetAnimated(false);
        effect->SetVisible(false);
    }
}

void GetFreeCoinsWidgetView::OnRewardClaimed() {
    if (claimedMarker) claimedMarker->SetVisible(true);
    for (TWButton* button : {connectButton.Get(), linkButton.Get()}) {
        if (button) button->DisableButton();
    }
}

void GetFreeCoinsWidgetView::OnEmailConnectBtnTap() {
    tapPending = true;
    if (GetFreeCoinsWidgetController* controller = Controller()) controller->ShareEmail();
    // Blocks a second tap while the request is under way. OnViewUpdate lifts this again, so the
    // button is not lost if the player gives up.
    if (connectButton) connectButton->DisableButton();
}

void GetFreeCoinsWidgetView::OnClubGbtnTap() {
    tapPending = true;
    if (GetFreeCoinsWidgetController* controller = Controller()) controller->ClubGConnect();
    if (linkButton) linkButton->DisableButton();
}

void GetFreeCoinsWidgetView::OnPlayerConnectBtnTap() {
    // No button is disabled here, but the countdown still starts and ends in a fresh
    // ArrangeWidgetElements.
    tapPending = true;
    if (GetFreeCoinsWidgetController* controller = Controller()) controller->PlayerConnect();
}

void GetFreeCoinsWidgetView::OnViewUpdate() {
    // The countdown moves only while a tap is pending, one step per update: from 200 the first 199
    // calls return here and the 200th goes on. A further tap in that time does not restart it.
    if (!tapPending || --rearmCountdown > 0) return;
    tapPending = false;
    rearmCountdown = kRearmUpdates;
    for (TWButton* button : {connectButton.Get(), linkButton.Get()}) {
        if (button && button->IsDisabled()) button->EnableButton();
    }
    // Must follow the loop, which enables both buttons without looking at the player's record;
    // this call disables the one whose offer has been claimed.
    ArrangeWidgetElements();
}

} // namespace velisto
