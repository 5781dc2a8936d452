/*
 * Shows what a completed purchase added and tells the rest of the app about it once the player
 * continues. The constructors reduce the bought amounts to one display type, which later picks the
 * objects to show, whether the coin figure may count up and how the popup closes. LoadContent
 * builds the scene and ArrangeLayoutObjects fills it. From then on Update advances the count-up,
 * the star burst and the delayed close by counting its own calls. ContinueAction serves both
 * buttons and, for coins, leaves the closing to Update.
 */
#include "store/screens/PurchaseSuccessPopup.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoHUD.h"
#include "casino/WLUtility.h"
#include "data/config/VIPGameDataVO.h"
#include "display/EngineUtils.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/sprites/VLSParticleEmitter.h"
#include "display/text/BitmapFontLabel.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "games/loaders/MPPDataManager.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeAccess.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/PokerMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "ui/widgets/PlaySoundEffect.h"
#include "ui/widgets/ScreenArea.h"

#include <algorithm>
#include <cmath>

using velisto::VLSUtils;

namespace sunnyCove {
namespace {

constexpr const char* kValueFont = "SourceSansBoldPurple_100";
constexpr const char* kDaubFont = "UbuntoMonoBold_100";
constexpr const char* kPowerUpsAdded = "PowerupsAdded";
constexpr const char* kStarBurst = "Star_burst";
constexpr const char* kStarTexture = "StarEmitter_00";
constexpr const char* kStarSound = "StarSparkle_01.mp3";
/// Seconds of the burst that one update plays.
constexpr float kStarStep = 1.0f / 60;

// Coins take precedence over power-ups, and power-ups over daub alert time. So 5000 coins with 3
// power-ups give 2, 5000 coins alone give 0, and 3 power-ups alone give 1. With neither, a
// non-zero time gives 4 and nothing at all gives 3.
int DisplayTypeOf(std::int64_t coins, std::int64_t powerUps, std::int64_t daubAlertTime) {
    if (coins > 0) return powerUps > 0 ? 2 : 0;
    if (powerUps > 0) return 1;
    return daubAlertTime != 0 ? 4 : 3;
}

} // namespace

// The unnamed arguments, the bonus data, a string and a flag, are accepted but do not reach the
// popup.
Ref<tarnwick::TWPopupScreen> PurchaseSuccessPopup::Create(std::int64_t initialCoins, std::int64_t powerUps,
                                                          std::int64_t daubAlertTime, const tarnwick::VIPBonusData&,
                                                          const tarnwick::VIPStatus& status, const std::string&, bool,
                                                          std::int64_t totalCoins, std::int64_t loyaltyPoints,
                                                          bool applyTween, bool hasCoins, bool alreadyApplied,
                                                          bool firstPurchase, bool subscriptionPurchase) {
    return MakeRef<PurchaseSuccessPopup>(initialCoins, powerUps, daubAlertTime, status, totalCoins, loyaltyPoints,
                                         applyTween, hasCoins, alreadyApplied, firstPurchase, subscriptionPurchase);
}

// Here daubAlertTime is a point in server time at which the alert ends, not a duration. The
// count-up is allowed just for a purchase with coins that were not already applied.
PurchaseSuccessPopup::PurchaseSuccessPopup(std::int64_t initialCoins, std::int64_t powerUps, std::int64_t daubAlertTime,
                                           const tarnwick::VIPStatus& status, std::int64_t totalCoins,
                                           std::int64_t loyaltyPoints, bool applyTween, bool hasCoins,
                                           bool alreadyApplied, bool firstPurchase, bool subscriptionPurchase)
    : SCCPopupScreen(applyTween), initialCoins(initialCoins), powerUps(powerUps), totalCoins(totalCoins),
      loyaltyPoints(loyaltyPoints), displayType(DisplayTypeOf(initialCoins, powerUps, daubAlertTime)),
      vipStatus(status), countUpBonus(hasCoins && !alreadyApplied), firstPurchase(firstPurchase),
      subscriptionPurchase(subscriptionPurchase), daubAlertEnd(daubAlertTime) {}

// Form for the power-up store: it takes a duration in seconds and adds the current server time to
// get the end. The VIP status comes from the manager, as the caller passes none, and the count-up
// stays off.
PurchaseSuccessPopup::PurchaseSuccessPopup(std::int64_t coins, std::int64_t powerUps, std::int64_t daubAlertSeconds,
                                           bool /*flag*/, bool applyTween)
    : SCCPopupScreen(applyTween), powerUpStorePurchase(true), initialCoins(coins), powerUps(powerUps), totalCoins(0),
      loyaltyPoints(0), displayType(DisplayTypeOf(coins, powerUps, 0)),
      vipStatus(tarnwick::TWVIPManager::GetInstance()->GetVIPStatus()), countUpBonus(false), firstPurchase(false),
      subscriptionPurchase(false), daubAlertEnd(whitelabel::PlayerService().GetCurrentServerTime() + daubAlertSeconds) {
}

void PurchaseSuccessPopup::LoadContent() {
    SCCPopupScreen::LoadContent();
    AddStarBurst();
    LoadLayout("CoinPurchaseSuccessPopup", 1);
    // Over the panel, which would hide the burst.
    if (stars) setToTop(stars.Get());
    ArrangeLayoutObjects();
}

void PurchaseSuccessPopup::AddStarBurst() {
    // The emitter is handed over to the display list at the end, so it is set up completely first;
    // stars then refers to it for LoadContent and Update. Its centre is cut to whole units, so
    // 512.5 becomes 512.
    auto emitter = velisto::MakeOwned<velisto::VLSParticleEmitter>(kStarBurst);
    emitter->LoadCustomTexture(kStarTexture);
    emitter->setActive(true);
    const EnginePoint centre = velisto::DesignArea().Center();
    emitter->SetCenter(std::trunc(centre.x), std::trunc(centre.y));
    velisto::PlaySoundEffect(kStarSound);
    stars = addDisplayChild(std::move(emitter));
}

// Returning null leaves an entry out of the popup. Entries of type VIP form two exclusive sets:
// NoVIP for tier 0, VIPBg and YourStatus for tier 1 and up. Any other name of that type is
// dropped.
velisto::VLSDrawable* PurchaseSuccessPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    const bool vip = vipStatus.tier > 0;
    if (entry.Is("Animation", "VipStatus")) return vip ? AddTierBadge(entry) : nullptr;
    if (entry.type == "VIP") {
        const bool shown = entry.name == "NoVIP" ? !vip : vip && (entry.name == "VIPBg" || entry.name == "YourStatus");
        return shown ? AddSprite(entry) : nullptr;
    }
    return CreatePlainEntry(entry);
}

velisto::VLSDrawable* PurchaseSuccessPopup::AddTierBadge(const velisto::LayoutEntry& entry) {
    velisto::VLSBasicObject* badge = AddSprite(entry);
    badge->SetAnimated(false);
    // Held to the badge's own frames: a tier that the art has no picture for would read past them.
    const int frame = tarnwick::TWVIPManager::GetInstance()->GetCurrentVIPTier() - 1;
    // Tiers count from 1 and frames from 0, so tier 3 shows frame 2. With 5 frames, tier 8 gives 7
    // and is held at 4, while tier 0 gives -1 and is held at 0. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow.
    badge->SetFrame(std::clamp(frame, 0, std::max(0, badge->GetMaxFrames() - 1)));
    badge->SetCenter(entry.x, entry.y);
    return badge;
}

void PurchaseSuccessPopup::ArrangeLayoutObjects() {
    if (powerUpStorePurchase) {
        // Coins earn no reward points.
        SetObjectVisible("RewardsCaption", false);
        SetObjectVisible("RewardsValue", false);
    } else {
        WriteLabel("RewardsValue", VLSUtils::FormatNumberWithComma(loyaltyPoints), kTitleFont, 0.6f,
                   engine::kAlignLeft);
    }
    const tarnwick::VIPGameDataVO* tier =
        vipStatus.tier >= 1 ? tarnwick::TWVIPManager::GetInstance()->GetTier(vipStatus.tier) : nullptr;
    // A tier without its record shows no extra.
    if (tier) {
        // The record holds a fraction: 0.25 is shown as 25%. The cast drops whatever is left below
        // a whole percent.
        WriteLabel("ExtraCoin", std::to_string(static_cast<int>(tier->additionalCoinsOnPurchase * 100.0f)) + "%",
                   kTitleFont, 0.28f);
    }
    if (tarnwick::TWButton* close =
            BindSmallButton("CloseBtnMediumBg", {this, &PurchaseSuccessPopup::ContinueAction})) {
        closeButton = close;
    }
    BindButton("Continue", {this, &PurchaseSuccessPopup::ContinueAction});
    // Comes after the buttons are bound, since it may switch both off for a count-up.
    DisplayTypeConfig();
}

void PurchaseSuccessPopup::DisplayTypeConfig() {
    SetObjectVisible("DaubAlert", false);
    SetObjectVisible(kPowerUpsAdded, false);
    std::string value;
    // Cases that leave by break share the Value label below; the others have written their own
    // text and return. Type 2 shows its coins and hides the power-up icon. Type 1 outside the
    // power-up store puts its figure in PowerupValue and leaves Value empty.
    switch (displayType) {
    case 0:
    case 2:
        SetObjectVisible("PowerupsIcon", false);
        value = VLSUtils::FormatNumberWithComma(initialCoins);
        break;
    case 1:
        SetObjectVisible("CoinsAdded", false);
        if (powerUpStorePurchase) {
            SetObjectVisible("PowerupsIcon", false);
            ShowCountAlone(VLSUtils::FormatNumberWithComma(powerUps));
            return;
        }
        WriteLabel("PowerupValue", VLSUtils::FormatNumberWithComma(powerUps), kValueFont, 0.66f, engine::kAlignLeft);
        break;
    case 3: value = "NA"; break;
    default:
        for (const char* hidden : {"Value", "PowerupsIcon", "CoinsAdded"}) SetObjectVisible(hidden, false);
        SetObjectVisible("DaubAlert", true);
        WriteLabel("DaubAlertTime", "", kDaubFont, 0.45f);
        ShowDaubAlertLeft();
        return;
    }
    WriteLabel("Value", value, kValueFont, 0.6f, engine::kAlignLeft);
    // A count-up needs a VIP tier, coins not yet applied and a purchase of coins alone. Setting
    // countUpFrame to 0 starts it; a negative value means that none is running. The buttons stay
    // off until Update has shown the final total.
    if (vipStatus.tier >= 1 && countUpBonus && displayType == 0) {
        SetButtonsEnabled(false);
        countUpFrame = 0;
    }
}

void PurchaseSuccessPopup::ShowCountAlone(const std::string& count) {
    // Without a picture beside it, the count stands in the middle of the card, above its line.
    velisto::BitmapFontLabel* label = WriteLabel("Value", count, kValueFont, 0.6f, engine::kAlignCenter);
    const velisto::VLSDrawable* card = GetLayoutObjectByName<velisto::VLSDrawable>("BG");
    if (label && card) label->MoveX(card->GetCenterX() - label->GetOrigin().x);
    SetObjectVisible(kPowerUpsAdded, true);
}

void PurchaseSuccessPopup::ShowDaubAlertLeft() {
    // Worked out afresh from the server clock at each call, so skipped updates cause no drift. An
    // end at 1000 seen at 940 leaves 60 seconds; once the end has passed, the text stays at zeros.
    const std::int64_t left = daubAlertEnd - whitelabel::PlayerService().GetCurrentServerTime();
    SetLabelText("DaubAlertTime",
                 left < 0 ? "00:00:00" : whitelabel::WLUtility::FormatTimeForEpoch(static_cast<long>(left)));
}

void PurchaseSuccessPopup::SetButtonsEnabled(bool enabled) {
    for (const char* name : {"CloseBtnMediumBg", "Continue"}) {
        if (tarnwick::TWButton* button = GetButtonByName(name))
            enabled ? button->EnableButton() : button->DisableButton();
    }
}

void PurchaseSuccessPopup::ContinueAction() {
    // The popup closes exactly once: the back key, which no disabled button stops, is ignored during the count-up
    // and after the first Continue.
    if (continued || countUpFrame >= 0) return;
    continued = true;
    velisto::Post(kThanked, this);
    if (tarnwick::TWGenericHud* hud = whitelabel::GenericHud()) hud->RefreshHUD(true);
    whitelabel::PlayerService().GetVIPRewardPoints(false, nullptr);
    const bool coins = displayType == 0 || displayType == 2;
    // For coins the popup stays up while the HUD collects them from the position of the Continue
    // button, and Update closes it later. Other purchases close at once. The steps after this
    // branch run on both paths.
    if (coins) {
        velisto::Post("PURCHASE_SUCCESS");
        tarnwick::TWCasinoHUD* hud = whitelabel::Casino().getHUD();
        auto* button = GetButtonByName("Continue");
        if (hud && button) hud->CollectCoinsFrom(EnginePoint{button->GetCenterX(), button->GetCenterY()});
    } else {
        ClosePopUp();
    }
    velisto::Post("MONETIZATION_CHANGED");
    TellRunningGamesTheBalance();
    if (coins) {
        closing = true;
        // Zero closes on the next update. Otherwise each update takes one off and the one that
        // finds zero closes, so a delay of 2 closes on the third update.
        closeCountdown = velisto::EngineUtils::GetInstance()->IsPortrait() ? 0 : kCloseDelay;
    }
    DisableAllButtons();
}

void PurchaseSuccessPopup::TellRunningGamesTheBalance() const {
    const std::int64_t balance = whitelabel::Casino().GetPrimaryCurrency();
    const std::string& player = whitelabel::PlayerService().GetUserIdWithPrefix();
    tarnwick::TWGameDelegate& game = whitelabel::GameDelegate();
    // The active machine and the gold parlour are checked separately, so either, both or neither
    // may be told.
    if (const tarnwick::TWMachineVO* machine = game.getActiveMachine()) {
        dorodavir::SpinGameManager::PostCoinUpdateToTWMachines(balance, machine->name, player);
        // The poker page reads the casino's balance itself; the amount is only passed along.
        if (dynamic_cast<const tarnwick::PokerMachineVO*>(machine))
            whitelabel::MPPDataManager::GetInstance()->UpdateCoins(totalCoins);
    }
    if (game.getIsGoldParlorActive()) goldparlor::Lounge().PostCoinUpdateToTWMachines(balance, player);
}

void PurchaseSuccessPopup::Update(std::int64_t now) {
    SCCPopupScreen::Update(now);
    if (countUpFrame >= 0) {
        ++countUpFrame;
        // Up to kCountUpDelay the step is not positive and the label keeps the initial coins.
        // After that the figure rises in a straight line: from 1000 to 1500, half of
        // kCountUpLength shows 1250. The last step writes totalCoins itself, so rounding cannot
        // alter the final figure.
        const int step = countUpFrame - kCountUpDelay;
        if (step >= kCountUpLength) {
            countUpFrame = -1;
            if (auto* value = GetLayoutObjectByName<velisto::BitmapFontLabel>("Value")) {
                value->SetText(VLSUtils::FormatNumberWithComma(totalCoins));
            }
            SetButtonsEnabled(true);
        } else if (step > 0) {
            const double shown = static_cast<double>(initialCoins) +
                                 static_cast<double>(totalCoins - initialCoins) * step / kCountUpLength;
            if (auto* value = GetLayoutObjectByName<velisto::BitmapFontLabel>("Value")) {
                value->SetText(VLSUtils::FormatNumberWithComma(static_cast<long long>(shown)));
            }
        }
    }
    if (displayType == 4) {
        // The counter is compared before it is raised, so a refresh comes every
        // kDaubRefreshUpdates + 1 updates.
        if (daubRefreshCounter == kDaubRefreshUpdates) {
            daubRefreshCounter = 0;
            ShowDaubAlertLeft();
        } else {
            ++daubRefreshCounter;
        }
    }
    // A fixed step ties the burst to the number of updates and not to the time passed: 60 updates
    // play one second of it.
    if (stars) stars->updateWithDelta(kStarStep);
    if (!closing) return;
    if (closeCountdown > 0) {
        --closeCountdown;
    } else {
        closing = false;
        ClosePopUp();
    }
}

void PurchaseSuccessPopup::UnloadContent() {
    // A first purchase that is a subscription takes the other branch, like every repeat purchase.
    // This hangs on unloading, not on ContinueAction, so it also runs if the popup is removed in
    // another way.
    if (firstPurchase && !subscriptionPurchase)
        velisto::Post("TRIGGER_SURFACING_AFTER_PURCHASE");
    else
        whitelabel::WLUtility::OfferSubscriptionOnce();
    SCCPopupScreen::UnloadContent();
}

} // namespace sunnyCove
