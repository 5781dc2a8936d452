/*
 * Builds and runs the main lobby's HUD: the gift centre, hourly bonus, loyalty mall and cart, and
 * a choice between the subscription, sweepstakes and buy-coins buttons. The constructor registers
 * for notices and loads the background sheet. `OnViewLoad` then reads the layout, whose objects
 * come from `CreateEntry`, and `ArrangeLayoutObjects` wires them up and picks what is visible.
 * `OnViewUpdate` advances the widgets and the tooltip bubble and refreshes the gift badge at
 * intervals. `OnViewUnload` ends the notices and tweens, and the destructor releases the sheet.
 */
#include "lobby/screens/MainLobbyHUD.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "casino/app/AppAccess.h"
#include "casino/app/popups/GClubConnect.h"
#include "casino/app/popups/GClubRedirection.h"
#include "core/TWGame.h"
#include "data/config/PlatformDataVO.h"
#include "data/config/TWGameDataManager.h"
#include "data/config/TWLevelVO.h"
#include "data/config/VIPGameDataVO.h"
#include "data/player/MobileDefaultsVO.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"
#include "display/EngineUtils.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/text/VLSBMFontLabel.h"
#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/bonuses/TWRewardingVO.h"
#include "features/bonuses/hourly/HourlyBonusView.h"
#include "features/gifting/TWGiftingSystem.h"
#include "features/levels/TWLevelManager.h"
#include "features/loyalty/LoyaltyMallHUDWidget.h"
#include "features/social/TWFacebookAdapter.h"
#include "features/sweepstakes/SweepStakesLobbyWidget.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/ads/VLSAdsManager.h"
#include "store/sales/TWSalesManager.h"
#include "store/screens/SaleCartButtonWidget.h"
#include "store/screens/TWCartButtonController.h"
#include "store/subscriptions/SubscriptionCollectionWidgetView.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWGenericWidgetModel.h"
#include "ui/widgets/TWWidgetsManager.h"

#include <cmath>

namespace sunnyCove {

using tarnwick::TWGame;

namespace {

constexpr const char* kBackgroundSheet = "LobbyScreen_00";
constexpr const char* kWatchAdButton = "VLSRewardVideoAdsEvents::HandleBiHourlyWatchAdButton";
constexpr const char* kVideoReceived = "VLSRewardVideoAdsEvents::RewardBasedVideoAdReceived";
constexpr const char* kVideoCollected = "VLSRewardVideoAdsEvents::RewardBasedVideoAdsRewardCollected";
constexpr const char* kVipTierUpdated = "TW_VIP_TIER_UPDATED";
constexpr const char* kBackFromCompanion = "RESUME_CASINO_FROM_ZAZIZE";
constexpr const char* kShowLoyaltyTooltip = "SHOW_LOYALTY_TOOLTIP";
// The coins shown for connecting when the "FBConnect" reward has no configuration to read them
// from.
constexpr std::int64_t kDefaultConnectReward = 30000;
constexpr float kBubbleOffsetY = 35;

/// Sheets hold "\n" as two characters.
std::string WithLineBreaks(std::string text) {
    // Two characters become one, so the search goes on at the character right after the new line
    // break. In `a\nb` the pair is found at 1, and the next search starts at 2, on the `b`.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// The VIP manager's answer counts once it is initialised. Before that, the tier comes from
// "vipData" in the player's record, and without a record it is 0.
int CurrentVipTier() {
    tarnwick::TWVIPManager* vip = tarnwick::TWVIPManager::GetInstance();
    if (vip->getVipManagerInitialized()) return vip->GetCurrentVIPTier();
    const tarnwick::TWUserData* record = TWGame::GetUserData();
    return record ? tree::Int(tree::Dictionary(record->getParameters(), "vipData"), "tier") : 0;
}

/// 0 without a record for the tier.
float HourlyPercentForTier(int tier) {
    EngineDictionary* tiers = tarnwick::TWVIPManager::GetInstance()->getVIPGameDataVO();
    const auto* data = tiers ? dynamic_cast<const tarnwick::VIPGameDataVO*>(tiers->Get(tier)) : nullptr;
    return data ? data->biHourlyBonusPercent : 0;
}

} // namespace

MainLobbyHUD::MainLobbyHUD() : TWWidgetView("MainLobbyHUDWidget") {
    velisto::Observe(kWatchAdButton, this, &MainLobbyHUD::HandleWatchAdButton);
    velisto::Observe(kVideoReceived, this, &MainLobbyHUD::HandleRewardBasedVideoReceived);
    // Both video notices share one handler, which works out the state anew instead of relying on
    // which notice came.
    velisto::Observe(kVideoCollected, this, &MainLobbyHUD::HandleRewardBasedVideoReceived);
    velisto::Observe(kVipTierUpdated, this, &MainLobbyHUD::UpdateHudElementsAfterFBSync);
    // The notice does the same as a tap on "RewardBtn", so `RewardButtonAction` has two ways in.
    velisto::Observe(kThrowClub, this, &MainLobbyHUD::RewardButtonAction);
    velisto::Observe(kBackFromCompanion, this, &MainLobbyHUD::UpdateZazizeMsgCount);
    const Ref<MobileDefaultsVO> defaults = MobileDefaults();
    // Read once, here, because `CreateEntry` depends on it while the layout loads. A later change
    // of the defaults does not reach this HUD.
    loyaltyMallActive = defaults && defaults->activateLoyaltyMall;
    if (loyaltyMallActive) velisto::Observe(kShowLoyaltyTooltip, this, &MainLobbyHUD::SetToolTipEligibility);
    velisto::VLSTextureCache::LoadTexture(kBackgroundSheet);
    velisto::VLSSpriteFrameCache::GetInstance()->LoadSpriteFramesFromFile(kBackgroundSheet);
}

MainLobbyHUD::~MainLobbyHUD() {
    // The background draws a frame of this sheet, so it has to go before the texture is unloaded.
    fullScreenBackground.reset();
    velisto::VLSTextureCache::UnloadTexture(kBackgroundSheet);
}

void MainLobbyHUD::OnViewLoad() {
    LoadLayout(kLayout, 1);
    ArrangeLayoutObjects();
}

// Turns one layout entry into its object. Entries with special handling are tested first and the
// general "Button" and "Animation" types last; whatever matches nothing gives null and no object.
velisto::VLSDrawable* MainLobbyHUD::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.Is("CustomWidget", "HourlyBonusWidget")) return AddHourlyBonus(entry);
    if (entry.Is("CustomWidget", "LoyaltyMallHUDWidget")) return AddLoyaltyMallButton(entry);
    if (entry.Is("widget", "SweepStakesLobbyWidget")) return AddSweepstakesButton(entry);
    if (entry.Is("Holder", "SubscriptioncollectionWidgetHolder")) return AddSubscriptionButton(entry);
    // Only the height of this entry is used, and no object is made for it. `UpdateFbStatus` moves
    // the gift animation there while the connect reward is still on offer.
    if (entry.Is("Holder", "FBGiftCenterAnimation")) notConnectedAnimationY = entry.y;
    if (entry.Is("Label", "GiftNotificationCount")) {
        auto* label = AddObject<velisto::VLSBMFontLabel>(entry);
        label->InitWithString("0", "UbuntoMonoBoldBlue_100", 1);
        label->SetScaleFromCenter(0.17f);
        // Hidden until `CheckAndShowGiftNotification` finds something to claim, so the initial "0"
        // is not seen.
        label->SetVisible(false);
        giftCountLabel = label;
        return label;
    }
    if (entry.Is("Label", "MsgNotificationCount")) {
        auto* label = AddObject<velisto::VLSBMFontLabel>(entry);
        label->InitWithString("0", "SourceSansBold_60", 1);
        return label;
    }
    if (entry.Is("Label", "FBValue")) return AddConnectValue(entry);
    // Stands in for the loyalty mall: the sprite is made only when the mall is off, which is when
    // `AddLoyaltyMallButton` gives null.
    if (entry.type == "UnderMaintenance" && !loyaltyMallActive) return AddSprite(entry);
    if (entry.type == "Button") return AddButton(entry, {});
    if (entry.type == "Animation") return AddSprite(entry);
    return nullptr;
}

velisto::VLSDrawable* MainLobbyHUD::AddHourlyBonus(const velisto::LayoutEntry& entry) {
    tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    velisto::Owned<velisto::TWWidgetView> widget = delegate ? delegate->CreateWidgetView(entry.name) : nullptr;
    // The delegate may give null or a widget of another type. Either way the cast gives null, the
    // widget is dropped, and `hourlyBonusView` stays unset, which its users check for.
    auto* view = dynamic_cast<velisto::HourlyBonusView*>(widget.get());
    if (!view) return nullptr;
    hourlyBonusView = view;
    return AddWidgetAt(entry, std::move(widget));
}

// With the mall off, the new widget is destroyed at the early return, and `loyaltyMallButton`
// stays unset.
velisto::VLSDrawable* MainLobbyHUD::AddLoyaltyMallButton(const velisto::LayoutEntry& entry) {
    engine::Log("[LM]: Inside create custom object");
    auto model = std::make_unique<tarnwick::LoyaltyMallHUDWidgetModel>();
    model->AddLayout("LoyaltyMallHUDWidget_layout_widget", 1);
    auto button = velisto::MakeWidget<tarnwick::LoyaltyMallHUDWidget>(std::move(model));
    button->InitWithLayoutData(entry);
    // Only an active mall is drawn, touched and found by name.
    if (!loyaltyMallActive) return nullptr;
    loyaltyMallButton = button.get();
    return AddTouchableWidget(std::move(button));
}

velisto::VLSDrawable* MainLobbyHUD::AddSweepstakesButton(const velisto::LayoutEntry& entry) {
    auto model = std::make_unique<tarnwick::SweepStakesLobbyWidgetModel>();
    model->AddLayout("SweepStakesLobbyWidget_layout_widget", 1);
    auto button = velisto::MakeWidget<tarnwick::SweepStakesLobbyWidget>(std::move(model));
    button->InitWithLayoutData(entry);
    sweepstakesButton = button.get();
    // Added without touch, unlike the loyalty mall button. `ChooseBuyCoinsOrSweepstakes` puts it
    // on the interactive list only if the player is to see it.
    return AddWidget(std::move(button));
}

velisto::VLSDrawable* MainLobbyHUD::AddSubscriptionButton(const velisto::LayoutEntry& entry) {
    auto model = std::make_unique<velisto::TWGenericWidgetModel<bool>>(true);
    model->AddLayout("SubscriptionCollectionWidget_layout_widget", 1);
    model->fontConfigFile = "SubscriptionCollectionWidgetFontConfig.json";
    auto button = velisto::MakeWidget<velisto::SubscriptionCollectionWidgetView>(std::move(model));
    subscriptionButton = button.get();
    return AddWidgetAt(entry, std::move(button));
}

velisto::VLSDrawable* MainLobbyHUD::AddConnectValue(const velisto::LayoutEntry& entry) {
    std::int64_t coins = kDefaultConnectReward;
    tarnwick::TWRewardingSystem* rewards = TWGame::GetRewardingSystem();
    const tarnwick::TWRewardingConfigVO* config = rewards ? rewards->GetTWRewardingConfigVO("FBConnect") : nullptr;
    if (config && config->getParameters()) coins = tree::Int64(config->getParameters(), "coins", coins);
    auto* label = AddObject<velisto::TWBMFontLabel>(entry);
    label->InitWithString(velisto::VLSUtils::FormatNumberWithComma(coins), "UbuntoMonoBoldBlue_100", 1);
    label->SetScaleFromCenter(0.2f);
    connectValueLabel = label;
    return label;
}

// Runs after the layout has loaded, since it looks the objects up by name. A name that the layout
// lacks leaves a null pointer, so each use is guarded.
void MainLobbyHUD::ArrangeLayoutObjects() {
    giftBadge = GetLayoutObjectByName<velisto::VLSBasicObject>("GiftNotificationBase");
    if (giftBadge) giftBadge->SetVisible(false);
    giftCenterAnimation = GetLayoutObjectByName<velisto::VLSBasicObject>("GiftCenterAnimation");
    // The height from the layout is kept as the connected position before `UpdateFbStatus` can
    // move the animation.
    if (giftCenterAnimation) connectedAnimationY = giftCenterAnimation->GetCenterY();
    lobbyFrame = GetLayoutObjectByName<velisto::VLSBasicObject>("Bg");

    // Not a layout object: `Draw` paints it beneath the rest. It starts transparent and shows only
    // through `StartTransition`.
    fullScreenBackground = velisto::MakeOwned<velisto::VLSBasicObject>();
    fullScreenBackground->LoadFrameWithName(std::string(kBackgroundSheet) + "/Bg");
    fullScreenBackground->SetAlpha(0);
    const velisto::EngineUtils* screen = velisto::EngineUtils::GetInstance();
    fullScreenBackground->SetCenter(screen->screenWidth / 2.0f, screen->screenHeight / 2.0f);

    if (auto* gifts = GetLayoutObjectByName<tarnwick::TWButton>("GiftCenter")) {
        gifts->SetCallback({this, &MainLobbyHUD::GiftCenterBtnAction});
        AddToInteractiveList(gifts);
    }
    connectValueBackground = GetLayoutObjectByName<velisto::VLSBasicObject>("FBValueBg");
    buyCoinsButton = GetLayoutObjectByName<tarnwick::TWButton>("BuyCoinsBtn");
    buyCoinAnimation = GetLayoutObjectByName<velisto::VLSBasicObject>("BuyCoinAnimation");
    // This call comes first because it sets `sweepstakesShown`, which `ChooseSubscription` reads
    // to decide about the buy-coins button.
    ChooseBuyCoinsOrSweepstakes();
    ChooseSubscription();

    cartView = velisto::MakeOwned<velisto::SaleCartButtonWidget>("SaleCartButton");
    // The controller holds a plain pointer to the cart view, which this HUD owns. The view must
    // therefore outlive it, and `OnViewUnload` resets the two in that order.
    cartController =
        std::make_unique<tarnwick::TWCartButtonController>(nullptr, cartView.get(), "CartButtonController");
    if (const tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate())
        cartController->setInitiatingScreen(delegate->getActiveScreenName());

    if (auto* reward = GetLayoutObjectByName<tarnwick::TWButton>("RewardBtn")) {
        reward->SetCallback({this, &MainLobbyHUD::RewardButtonAction});
        AddToInteractiveList(reward);
    }
    UpdateFbStatus();
    // Set last, so that a loyalty tooltip notice arriving earlier does not place a bubble beside a
    // button that is not yet arranged.
    viewLoaded = true;
}

// Hides both buttons and then shows one. Sweepstakes needs the feature enabled, the player's
// surfacing flag and the widget itself; if one of these is missing, buy-coins is shown.
void MainLobbyHUD::ChooseBuyCoinsOrSweepstakes() {
    ShowBuyCoins(false);
    if (sweepstakesButton) sweepstakesButton->SetVisibility(false);
    const tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager();
    const tarnwick::TWUserData* record = TWGame::GetUserData();
    if (users && users->GetIsSweepStakesEnabled() && record && record->isSweepstakesSurfacingShown &&
        sweepstakesButton) {
        AddToInteractiveList(sweepstakesButton.Get());
        sweepstakesButton->SetVisibility(true);
        sweepstakesShown = true;
    } else {
        ShowBuyCoins(true);
    }
}

void MainLobbyHUD::ChooseSubscription() {
    const tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager();
    // Enabling the feature is not enough: a tagged sale must be running or the player must already
    // subscribe. A subscriber thus keeps the button after the sale has ended.
    const bool subscription = users && users->getIsSubscriptionEnabled() &&
                              (tarnwick::TWSalesManager::GetInstance()->GetTaggedSaleActiveStatus("subscription") ||
                               users->GetSubscriptionActive());
    if (subscriptionButton) subscriptionButton->SetVisibility(subscription);
    // The subscription's button takes the place of the sweepstakes one, over which it is drawn; left there, the hidden
    // button would take its taps.
    if (subscription && subscriptionButton && sweepstakesButton) sweepstakesButton->SetVisibility(false);
    // Where the sweepstakes button took its place, the buy-coins button stays away: it would cover that button and
    // take its taps.
    ShowBuyCoins(!subscription && !sweepstakesShown);
}

// Safe to call repeatedly with the same value. The animation follows the button, and is switched
// even when the layout has no button.
void MainLobbyHUD::ShowBuyCoins(bool shown) {
    if (buyCoinAnimation) buyCoinAnimation->SetVisible(shown);
    if (!buyCoinsButton) return;
    buyCoinsButton->SetVisible(shown);
    if (!shown) return;
    buyCoinsButton->SetCallback({this, &MainLobbyHUD::BuyCoinsButtonAction});
    // Loading can show the button twice, once from each `Choose` method. Taking it off the list
    // first keeps it there only once.
    RemoveFromInteractiveList(buyCoinsButton.Get());
    AddToInteractiveList(buyCoinsButton.Get());
}

void MainLobbyHUD::OnViewUpdate() {
    // Bubbles retired during the last update are destroyed here, when no call of theirs is still
    // running.
    retiredBubble.reset();
    if (hourlyBonusView) hourlyBonusView->OnViewUpdate();
    if (sweepstakesButton) sweepstakesButton->OnViewUpdate();
    // The counter is tested before it is raised and is back at 1 by the end of a refresh. With a
    // limit of 3, the next updates see 1, 2 and 3, so every third one refreshes.
    if (refreshCounter >= kBadgeRefreshUpdates) {
        // The gift check goes first, because `UpdateFbStatus` looks at whether the count label is
        // visible.
        CheckAndShowGiftNotification();
        UpdateFbStatus();
        refreshCounter = 0;
    }
    ++refreshCounter;
    const tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager();
    const tarnwick::TWUserData* player = TWGame::GetUserData();
    // The feature or the player's flag can turn on after the layout was arranged, so the check is
    // repeated until `sweepstakesShown` is set.
    if (!sweepstakesShown && users && users->GetIsSweepStakesEnabled() && player && player->isSweepstakesSurfacingShown)
        UpdateSweepsStakesBtn();
    UpdateBubble();
    if (loyaltyMallButton) loyaltyMallButton->OnViewUpdate();
    const whitelabel::WLUserData* record = whitelabel::PlayerRecordIfAny();
    if (record && !record->isSubscriptionToolTipShown) ShowSubscriptionToolTip();
    // A bubble advances twice for each update of the HUD.
    UpdateBubble();
    if (subscriptionButton) subscriptionButton->UpdateWidgets();
}

void MainLobbyHUD::UpdateBubble() {
    // The bubble may report its removal from inside this call. `RemovedMessageBubble` then moves
    // it to `retiredBubble`, which keeps it alive until the call returns and leaves
    // `currentBubble` empty for the second pass.
    if (currentBubble) currentBubble->Update();
}

// The order gives the layers: the fading background at the bottom, the widgets over it, the
// tooltip on top.
void MainLobbyHUD::Draw() {
    if (fullScreenBackground) fullScreenBackground->Draw();
    TWWidgetView::Draw();
    if (currentBubble) currentBubble->Draw();
}

// Adds the claimable gifts and the "GiftingCenter" rewards: 2 gifts and 1 reward show "3". A
// system that is absent adds nothing. With a total of 0, the label and badge are hidden and the
// animation rests on its first frame.
void MainLobbyHUD::CheckAndShowGiftNotification() {
    std::int64_t count = 0;
    if (tarnwick::TWGiftingSystem* gifts = TWGame::GetGiftingSystem())
        count += gifts->GetTotalClaimCountForDefaultGift();
    if (tarnwick::TWRewardingSystem* rewards = TWGame::GetRewardingSystem())
        count += rewards->GetRewadsListingCount("GiftingCenter");
    const bool any = count >= 1;
    if (giftCenterAnimation) {
        if (!any) giftCenterAnimation->SetFrame(0);
        giftCenterAnimation->SetAnimated(any);
    }
    if (giftCountLabel) {
        giftCountLabel->SetVisible(any);
        if (any) giftCountLabel->SetText(std::to_string(count));
    }
    if (giftBadge) giftBadge->SetVisible(any);
}

void MainLobbyHUD::UpdateFbStatus() {
    // The badge offers the reward for connecting: once a sign-in would pay nothing, it goes as it does once signed in.
    const bool connected = tarnwick::TWFacebookAdapter::GetInstance()->IsLoggedIn() ||
                           !sunnyCove::SCCGameDelegate::SocialSignInRewardDue();
    if (!connected) {
        // With the reward still on offer, only the animation's height is set. The value label and
        // its background are left as they are.
        if (giftCenterAnimation) giftCenterAnimation->SetCenterY(notConnectedAnimationY);
        return;
    }
    if (giftCenterAnimation) {
        giftCenterAnimation->SetCenterY(connectedAnimationY);
        // Starts the animation only when the label shows that something can be claimed; otherwise
        // the state set by `CheckAndShowGiftNotification` stands.
        if (giftCountLabel && giftCountLabel->IsVisible()) giftCenterAnimation->SetAnimated(true);
    }
    if (connectValueBackground) connectValueBackground->SetVisible(false);
    if (connectValueLabel) connectValueLabel->SetVisible(false);
}

// Tooltips

void MainLobbyHUD::ShowToolTip() {
    whitelabel::WLUtility* utility = whitelabel::WLUtility::GetInstance();
    const whitelabel::WLUserData* record = whitelabel::PlayerRecordIfAny();
    // All four must hold: an active mall, a pending request in `WLUtility`, a player record, and
    // an eligibility popup that this player has already been shown.
    if (!loyaltyMallActive || !utility->getShowLoyaltyMallTooltip() || !record || !record->isLoyaltyEligiblePopupShown)
        return;
    engine::Log("Show tool tip");
    // The request is used up before the bubble is made, so one request gives at most one bubble,
    // even if the button or its text is missing.
    utility->setShowLoyaltyMallTooltip(false);
    tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager();
    if (users) users->SaveModifiedUserData();
    if (!loyaltyMallButton) loyaltyMallButton = GetLayoutObjectByName<velisto::TWWidgetView>("LoyaltyMallHUDWidget");
    const Ref<tarnwick::PlatformDataVO> platform = whitelabel::PlatformData();
    if (loyaltyMallButton && platform)
        ShowBubbleAt(*loyaltyMallButton, WithLineBreaks(platform->loyaltyMallToolTipText));
    if (users) users->setReturnFromLoyaltyMall(false);
}

void MainLobbyHUD::ShowSubscriptionToolTip() {
    tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager();
    whitelabel::WLUserData* record = whitelabel::PlayerRecordIfAny();
    if (!users || !record || record->isSubscriptionToolTipShown || !users->getReturnedFromSubscriptionCalendar())
        return;
    // The return from the calendar is used up, and the tip is marked as shown and saved, before
    // the bubble is tried. `OnViewUpdate` asks on each update while the mark is unset, so setting
    // it here ends the asking.
    users->setReturnedFromSubscriptionCalendar(false);
    record->isSubscriptionToolTipShown = true;
    users->SaveModifiedUserData();
    const Ref<tarnwick::PlatformDataVO> platform = whitelabel::PlatformData();
    if (subscriptionButton && platform)
        ShowBubbleAt(*subscriptionButton, WithLineBreaks(platform->subscriptionToolTipMsg));
}

// Points a bubble at the centre of `anchor`, raised or lowered by a fixed offset. The anchor's
// coordinates are converted to world ones first, because the side is chosen against the whole
// screen. On a screen 1000 wide, a centre at 500 still counts as left and one at 501 as right.
void MainLobbyHUD::ShowBubbleAt(const velisto::TWWidgetView& anchor, const std::string& message) {
    // The bubble on show goes first, or it would stay on the screen with nobody to update it.
    if (currentBubble) retiredBubble = std::move(currentBubble);
    const EnginePoint centre{static_cast<float>(GetWorldCoordinateX(static_cast<int>(anchor.GetCenterX()))),
                             static_cast<float>(GetWorldCoordinateY(static_cast<int>(anchor.GetCenterY())))};
    // A button on the right half of the screen gets the bubble to its left, or the bubble would run off the edge.
    const bool onTheRight = centre.x > velisto::EngineUtils::GetInstance()->screenWidth / 2.0F;
    // Passing `this` makes the HUD the one that hears of the bubble's end, through
    // `RemovedMessageBubble`.
    tarnwick::MessageBubbleParameters parameters{
        "BoxBubbleType1", onTheRight ? "Arrow_Bottom_Right" : "Arrow_Bottom_Left", {message}, kTooltipTicks, this};
    currentBubble =
        tarnwick::MessageBubbleWidget::ShowMessageBubble(std::move(parameters), centre, {0, kBubbleOffsetY});
}

void MainLobbyHUD::RemovedMessageBubble() {
    // Still inside the bubble's own call: it is destroyed at the next update.
    retiredBubble = std::move(currentBubble);
}

// Before the view is loaded, or without a mall button, the notice only leaves its mark in
// `tooltipEligible`.
void MainLobbyHUD::SetToolTipEligibility() {
    tooltipEligible = true;
    if (loyaltyMallButton && viewLoaded) ShowToolTip();
}

// Buttons and notifications

void MainLobbyHUD::GiftCenterBtnAction() {
    whitelabel::TrackPlayerAction("giftcenter", "click");
    TWGame::GetInstance()->LoadPopup("GiftCenter", false, false, nullptr);
}

void MainLobbyHUD::BuyCoinsButtonAction() {
    if (cartView) cartView->TriggerCartView("");
}

// Reports the click with the place it came from, then opens one of two popups. From the main lobby
// the source is "open_from_main_lobby"; an active loyalty mall takes precedence over the screen's
// name.
void MainLobbyHUD::RewardButtonAction() {
    const tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    const std::string source = delegate && delegate->getIsLoyaltymallActive()
                                   ? "open_from_loyalty_mall"
                                   : "open_from_" + (delegate ? delegate->getActiveScreenName() : std::string());
    whitelabel::TrackPlayerAction("club_g_reward", "click", source);
    const whitelabel::WLUserData* record = whitelabel::PlayerRecordIfAny();
    Ref<tarnwick::TWPopupScreen> popup;
    // Without a player record the connect popup is chosen, just as for a player whose status is
    // not set.
    if (record && record->clubGUpdateStatus)
        popup = MakeRef<GClubRedirection>();
    else
        popup = MakeRef<GClubConnect>(false, false, "");
    tarnwick::TWPopupManager::GetInstance()->AddPopup(popup, false);
}

void MainLobbyHUD::HandleWatchAdButton() {
    if (hourlyBonusView) hourlyBonusView->HandleWatchAdButton();
}

void MainLobbyHUD::HandleRewardBasedVideoReceived() {
    // The watch-ad view needs both a video ready to play and the event switched on for the hourly
    // bonus; otherwise the view switches back to its timer.
    const bool watchAd =
        tarnwick::VLSAdsManager::GetInstance()->IsRewardedVideoAdsReadyToPlay() &&
        tarnwick::TWPlatformEventManager::GetInstance()->GetEventStatus("ClickToWatchAd", "HourlyBonus");
    if (hourlyBonusView) hourlyBonusView->SwitchTimerView(watchAd);
}

// Raises the base by the tier's percentage and rounds up to a full hundred. A base of 1000 at 25
// percent gives 1250, so 1300; at 50 percent it gives 1500, which stays. Without a percentage the
// base is not rounded.
std::int64_t MainLobbyHUD::HourlyBonusAmount(std::int64_t base, float percent) {
    // Single precision, as the amount that the server pays is worked out.
    const float raised = static_cast<float>(base) + static_cast<float>(base) * (percent / 100.0f);
    const auto value = static_cast<std::int64_t>(raised);
    if (percent <= 0) return value;
    const std::int64_t remainder = value % 100;
    // The remainder equals the value only below 100, and such amounts become 100: a base of 40 at
    // 50 percent gives 60, so 100.
    if (remainder == value) return 100;
    return remainder >= 1 ? value + 100 - remainder : value;
}

// Joins the level's base with the tier's percentage. A missing level record counts as a base of 0,
// and a missing tier record as 0 percent.
std::int64_t MainLobbyHUD::CurrentHourlyBonusAmount() {
    const tarnwick::TWLevelVO* level = tarnwick::TWLevelManager::GetInstance()->GetCurrentLevelVO();
    return HourlyBonusAmount(level ? level->biHourlyBonus : 0, HourlyPercentForTier(CurrentVipTier()));
}

bool MainLobbyHUD::IsHourlyBonusVideoAvailable() {
    // Both are asked, whatever the first says.
    const bool ready = tarnwick::VLSAdsManager::GetInstance()->IsRewardedVideoAdsReadyToPlay();
    const bool offered =
        tarnwick::TWPlatformEventManager::GetInstance()->GetEventStatus("ClickToWatchAd", "HourlyBonus");
    return ready && offered;
}

// Runs when the VIP tier changes, since the tier's percentage is part of the hourly amount.
void MainLobbyHUD::UpdateHudElementsAfterFBSync() {
    if (hourlyBonusView) hourlyBonusView->RefreshHourlyBonus(CurrentHourlyBonusAmount(), IsHourlyBonusVideoAvailable());
}

void MainLobbyHUD::GoldParlorCallback(EngineDictionary*) {
    const whitelabel::WLUserData* record = whitelabel::PlayerRecordIfAny();
    whitelabel::WLUtility* utility = whitelabel::WLUtility::GetInstance();
    // A player who has been shown the surfacing goes straight in. Others first get the curtain
    // raiser, and only if the utility allows it; the blob variables are set after it has been
    // created.
    if (record && record->isGpSurfacingShown) {
        utility->LoadGoldParlorFromCasino("", "", "", false, 0, "lounge_button");
        return;
    }
    if (!utility->CheckGpSurfacingCanBeShown()) return;
    utility->CreateCurtainRaiser("GPSurfacing", 1);
    utility->SetBlobVariablesForGpSurfacing();
}

void MainLobbyHUD::VipCasinoBtnAction() { TWGame::GetInstance()->LoadScreen("vip_lobby", true); }

void MainLobbyHUD::FbConnectBtnAction() {
    TWGame::GetInstance()->setFbSyncPopupName("");
    tarnwick::TWFacebookAdapter::GetInstance()->LogIntoFBWithPresetPermissions();
}

// The height of the "Bg" frame's centre, cut to a whole number, or 0 while there is no frame.
int MainLobbyHUD::GetCurrentYPos() const { return lobbyFrame ? static_cast<int>(lobbyFrame->GetCenterY()) : 0; }

// Fades the background from 0 to 1 or back. The tween calls into this HUD, so `OnViewUnload` must
// remove it before the HUD goes.
void MainLobbyHUD::StartTransition(bool fadeIn) {
    velisto::Tweener::AddTween("EaseNone", fadeIn ? 0 : 1, fadeIn ? 1 : 0, 20, {},
                               {this, &MainLobbyHUD::TweenBgFadeCallback});
}

void MainLobbyHUD::TweenBgFadeCallback(double alpha) {
    if (fullScreenBackground) fullScreenBackground->SetAlpha(static_cast<float>(alpha));
}

void MainLobbyHUD::OnViewUnload() {
    // The hourly bonus controller is registered with the widgets manager, so it is removed there
    // while the view can still name it.
    if (hourlyBonusView) velisto::TWWidgetsManager::GetInstance()->RemoveController(hourlyBonusView->GetController());
    cartController.reset();
    cartView.reset();
    // Undoes the constructor's registrations, so that no notice calls into the HUD once it is
    // gone. A notice added there needs its name in this list too.
    for (const char* name : {kWatchAdButton, kVideoReceived, kVideoCollected, kVipTierUpdated, kThrowClub,
                             kBackFromCompanion, kShowLoyaltyTooltip})
        velisto::StopObserving(name, this);
    viewLoaded = false;
    velisto::Tweener::RemoveTweensInAScreen(this);
}

} // namespace sunnyCove
