/*
 * Builds a popup whose wording, buttons and effects follow from the link state given at
 * construction. Loading first starts a coin shower if the link is good, then creates the layout,
 * hides whatever depends on the outcome and fills in the texts. The reward's data is read once
 * into two amounts and a pending flag, and that flag steers the rest: it shows the claim button,
 * and it makes closing go through the claim. Claiming raises the displayed balance to the
 * server's, stores the new power-up counts and reports both, then closes. An available link with
 * nothing to pay turns into an error message with a continue button.
 */
#include "features/bonuses/popups/AdjustRewardPopup.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoHUD.h"
#include "casino/app/SunnyCoveUtils.h"
#include "data/player/SunnyUserData.h"
#include "display/EngineUtils.h"
#include "display/text/BitmapFontLabel.h"
#include "features/bonuses/InGameTextMessageVO.h"
#include "features/bonuses/PromoRewardVO.h"
#include "foundation/Settings.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "services/analytics/TWInhouseErrorTracker.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/effects/CoinAndCardsEmitter.h"

#include <cstdio>

using namespace whitelabel;
using velisto::LayoutEntry;
using velisto::VLSBasicObject;

namespace sunnyCove {
namespace {

constexpr char kTextFont[] = "SourceSansBoldPurple_60";
constexpr int kCoinFrame = 0;
constexpr int kPowerUpFrame = 1;
constexpr int kCoinsOnly = 2;

// One text of the layout with its starting look. The three reward texts start hidden because
// ShowAmount reveals just the ones it fills; the others are visible from the start, even while
// empty.
struct Label {
    const char* name;
    const char* font;
    float scale;
    bool shown;
};

constexpr Label kLabels[] = {
    {"RewardText1", kTextFont, 0.9f, false}, {"RewardText2", kTextFont, 1.1f, false},
    {"RewardText3", kTextFont, 1.1f, false}, {"Title", "SourceSansBlackPink_100", 0.7f, true},
    {"SubTitle", kTextFont, 0.7f, true},     {"InfoTextField", kTextFont, 0.7f, true},
};

/// A row's pair of texts, when it has both; otherwise the built-in pair.
InGameTextMessageVO::Message Either(const InGameTextMessageVO::Message& row, const char* title, const char* body) {
    // A row counts only as a whole: with a title "Hooray" and an empty body, both built-in texts
    // are used, so a sheet title never stands above a built-in body.
    if (!row.title.empty() && !row.body.empty()) return row;
    return {title, body};
}

/// The texts of the sheet for a kind of link; null without a row for it.
Ref<InGameTextMessageVO> FindMessages(const std::string& key) {
    // The first row with the key wins, so a later duplicate has no effect.
    for (const auto& row :
         tarnwick::TWBasicVO::GetVOVector<InGameTextMessageVO>(GameData().getSheetData(InGameTextMessageVO::kSheet))) {
        if (row->messageKey == key) return row;
    }
    return nullptr;
}

std::string WithCommas(std::int64_t amount) { return velisto::VLSUtils::FormatNumberWithComma(amount); }

/// The title and text for the link's state: the sheet's row for the kind of link, or the built-in words.
InGameTextMessageVO::Message ChosenMessage(AdjustRewardState state, const std::string& messageKey) {
    // Stands in for a missing sheet row. Both of its texts are empty, so Either falls through to
    // the built-in pair. It is also the answer for states without a case, which leaves the labels
    // blank.
    const InGameTextMessageVO::Message none;
    const Ref<InGameTextMessageVO> texts = FindMessages(messageKey);
    switch (state) {
    case AdjustRewardState::Available:
        return Either(texts ? texts->available : none, "Congratulations", "Enjoy Your Free Rewards!");
    case AdjustRewardState::Claimed:
        return Either(texts ? texts->claimed : none, "We're Sorry",
                      "This offer has already been claimed. \n Stay tuned for more great offers!");
    case AdjustRewardState::Expired:
        return Either(texts ? texts->expired : none, "We're Sorry",
                      "This offer has expired. Stay tuned for more great offers!");
    case AdjustRewardState::Unavailable:
        return Either(texts ? texts->unavailable : none, "We're Sorry", "This offer is not available for you.");
    default: return none;
    }
}

} // namespace

AdjustRewardPopup::AdjustRewardPopup(AdjustRewardState state, PromoRewardVO* reward, std::string messageKey)
    : SCCPopupScreen(true), state(state), reward(reward), messageKey(std::move(messageKey)) {}

// The shower is added before the layout is loaded, and ArrangeLayoutObjects must come last: it
// looks up the layout's objects by name and may remove the shower again.
void AdjustRewardPopup::LoadContent() {
    SCCPopupScreen::LoadContent();
    if (state == AdjustRewardState::Available) AddCoinShower();
    LoadLayout("AdjustRewardPopup", 1);
    ArrangeLayoutObjects();
}

// Spreads the coins over the full width: the origin is the middle and the variance is half the
// width, so a screen 1000 wide gives x from 0 to 1000. They start 30 above the screen height with
// no mean vertical speed, and the negative acceleration pulls them into view.
void AdjustRewardPopup::AddCoinShower() {
    const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    const float width = static_cast<float>(engine.screenWidth);
    const float top = static_cast<float>(engine.screenHeight) + 30;
    auto* shower = addDisplayChild(velisto::MakeOwned<QuillonCasino::CoinAndCardsEmitter>(kCoinsOnly, "MagicEmitter"));
    shower->SetOrgin(width / 2, top);
    shower->setOrginXVariance(width / 2);
    shower->setScaleSpeed(0);
    shower->setScaleSpeedVariance(0);
    shower->setMinScale(0.8f);
    shower->setVelocityX(0);
    shower->setVelocityXVariance(0.2f);
    shower->setVelocityY(0);
    shower->setVelocityYVariance(0.1f);
    shower->setAccelerationX(0);
    shower->setAccelerationY(-0.1f);
    shower->StartEmitter(width / 2, top);
    coinShower = shower;
}

velisto::VLSDrawable* AdjustRewardPopup::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "Animation") return AddSprite(entry);
    return CreatePlainEntry(entry);
}

// Starts with the buttons and icons hidden and the labels set up with their fonts, then reveals
// what the state calls for. Every lookup is checked, so a layout without one of these objects
// still loads.
void AdjustRewardPopup::ArrangeLayoutObjects() {
    BindButton("CloseBtn", {this, &AdjustRewardPopup::ClosePopUp});
    tarnwick::TWButton* continueButton = BindButton("ContinueBtn", {this, &AdjustRewardPopup::ClosePopUp});
    if (continueButton) continueButton->SetVisible(false);
    claimButton = BindButton("ClaimRewardBtn", {this, &AdjustRewardPopup::ClaimRewardAction});
    if (claimButton) claimButton->SetVisible(false);
    // The icon's frame is picked by ShowAmount to tell coins from power-ups, so the animation must
    // stand still.
    for (const char* icon : {"RewardIconCenter", "RewardIcon2", "RewardIcon1"}) {
        if (auto* object = GetLayoutObjectByName<VLSBasicObject>(icon)) {
            object->SetAnimated(false);
            object->SetVisible(false);
        }
    }
    for (const Label& label : kLabels) {
        if (velisto::BitmapFontLabel* made = WriteLabel(label.name, "", label.font, label.scale))
            made->SetVisible(label.shown);
    }

    const InGameTextMessageVO::Message message = ChosenMessage(state, messageKey);
    std::string title = message.title;
    std::string subtitle;
    std::string info = message.body;
    if (state == AdjustRewardState::Available) {
        // The good news belongs under the title, so the body moves to the subtitle and leaves the
        // info text empty. In the other states the body stays in the info text.
        subtitle = std::exchange(info, {});
        // Must run before the pending flag is tested, since it sets the flag and the amounts that
        // ShowAmounts reads.
        SetRewardType();
        if (rewardPending) {
            if (claimButton) claimButton->SetVisible(true);
            ShowAmounts();
        } else {
            const Ref<InGameTextMessageVO> texts = FindMessages(messageKey);
            const InGameTextMessageVO::Message error =
                Either(texts ? texts->error : InGameTextMessageVO::Message{}, "Error", "Something went wrong!");
            // Nothing to pay, for example 0 coins and 0 power-ups: the congratulation chosen above
            // is replaced by the error texts, and the shower goes too.
            title = error.title;
            info = error.body;
            subtitle.clear();
            if (continueButton) continueButton->SetVisible(true);
            if (coinShower) removeDisplayChild(coinShower.Get()).reset();
        }
    } else if (continueButton && state != AdjustRewardState::None) {
        continueButton->SetVisible(true);
    }
    SetLabelText("Title", title);
    SetLabelText("SubTitle", subtitle);
    SetLabelText("InfoTextField", info);
}

// Takes the totals from the reward's data. One coin or one power-up is enough to make the reward
// pending; zero or negative amounts are not.
void AdjustRewardPopup::SetRewardType() {
    const EngineDictionary* data = reward ? reward->data.Get() : nullptr;
    coinAmount = tree::Int64(data, "coins");
    powerUpCount = tree::Int64(data, "powerup");
    rewardPending = coinAmount >= 1 || powerUpCount >= 1;
}

// With both kinds the two side icons are used, power-ups on RewardIcon2 and coins on RewardIcon1.
// A single kind takes the centre icon. It is called only with a pending reward, so the last branch
// can rely on there being power-ups.
void AdjustRewardPopup::ShowAmounts() {
    if (coinAmount >= 1 && powerUpCount >= 1) {
        ShowAmount("RewardIcon2", kPowerUpFrame, "RewardText2", 1.1f, powerUpCount);
        ShowAmount("RewardIcon1", kCoinFrame, "RewardText3", 1.1f, coinAmount);
    } else if (coinAmount >= 1) {
        ShowAmount("RewardIconCenter", kCoinFrame, "RewardText1", 0.9f, coinAmount);
    } else {
        ShowAmount("RewardIconCenter", kPowerUpFrame, "RewardText1", 0.9f, powerUpCount);
    }
}

void AdjustRewardPopup::ShowAmount(const char* iconName, int frame, const char* labelName, float, std::int64_t amount) {
    if (auto* icon = GetLayoutObjectByName<VLSBasicObject>(iconName)) {
        icon->SetFrame(frame);
        icon->SetVisible(true);
    }
    SetLabelText(labelName, WithCommas(amount));
    SetObjectVisible(labelName, true);
}

// Reached from the claim button and from ClosePopUp. The reward is dereferenced in both claims
// without a check, which relies on a positive amount having been read from it.
void AdjustRewardPopup::ClaimRewardAction() {
    if (coinAmount > 0) ClaimCoins();
    if (powerUpCount > 0) ClaimPowerUps();
    // Must be cleared before closing: ClosePopUp comes back here while the flag is set, so the two
    // would call each other endlessly and claim again each time.
    rewardPending = false;
    ClosePopUp();
}

// The server has paid already: the display catches up with its balance.
void AdjustRewardPopup::ClaimCoins() {
    const std::int64_t shown = Casino().GetPrimaryCurrency();
    // The step is the gap to the server's balance, not the reward's own amount. With 5,000 on
    // display and 7,000 on the server, 2,000 is added, whatever the reward says.
    const std::int64_t difference = reward->coinBalance - shown;
    // The display is already ahead of the server. The mismatch is reported and the display is left
    // as it is, not lowered.
    if (difference < 0) {
        char message[160];
        std::snprintf(message, sizeof message,
                      "While Collecting Gift, Server Coin Balance : %lld, HUD Coin Balance : %lld ",
                      static_cast<long long>(reward->coinBalance), static_cast<long long>(shown));
        tarnwick::TWInhouseErrorTracker::GetInstance()->TrackErrorMessage("Balance Mismatch", message,
                                                                          velisto::GetSettings().errorOwner);
    } else {
        Casino().AddPrimaryCurrencyForDisplay(difference);
    }
    if (tarnwick::TWCasinoHUD* hud = Casino().getHUD(); hud && claimButton)
        hud->CollectCoinsFrom({claimButton->GetCenterX(), claimButton->GetCenterY()});
    // Only these two labels are reported as a coin source, each under its analytics name. Any
    // other label leaves the pointer null and sends no event.
    const char* source = reward->optLabel == "url_rewards"        ? "url_scheme"
                         : reward->optLabel == "retention_mailer" ? "retention_bonus"
                                                                  : nullptr;
    if (source) Casino().TriggerMachineEventCoinSource(tarnwick::SourceType::Free, source, coinAmount, "metagame", "");
}

// The "powerups" entries give the count for each item, while powerUpCount is the total that the
// popup shows and that analytics receives.
void AdjustRewardPopup::ClaimPowerUps() {
    EngineDictionary* held = PlayerRecord().powerUps;
    const SunnyUserData* record = SunnyUserData::GetInstance();
    for (const auto& [item, count] : tree::Entries(tree::Dictionary(reward->data, "powerups"))) {
        // The stored value is the new total, not the increase: an item held twice with 3 in the
        // reward is set to 5. The present count comes from the user record if there is one,
        // otherwise from the held dictionary.
        const int now = (record ? record->GetPowerUPCountForItem(item) : tree::Int(held, item)) + tree::Int(count);
        held->Set(item, velisto::VLSString::createWithInt(now));
    }
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackEconomySource(
        tarnwick::SourceType::Free, "powerups", reward->optLabel, "metagame", "", std::to_string(powerUpCount),
        std::to_string(Casino().GetPrimaryCurrency()), std::to_string(Casino().GetXP()),
        std::to_string(Casino().GetCurrentLevel()), tarnwick::TrackingTarget::All);
}

void AdjustRewardPopup::ClosePopUp() {
    // Closing claims a pending reward first, so that it always reaches the display.
    if (rewardPending) return ClaimRewardAction();
    // Reached only once nothing is pending, so the promotion's state is reset after the claim and
    // not before it.
    SunnyCoveUtils::GetInstance()->setHasPromoRewardEvent(AdjustRewardState::None);
    SCCPopupScreen::ClosePopUp();
}

void AdjustRewardPopup::Update(std::int64_t milliseconds) {
    SCCPopupScreen::Update(milliseconds);
    // Empty for states without a shower and after the error case has removed it.
    if (coinShower) coinShower->Update();
}

} // namespace sunnyCove
