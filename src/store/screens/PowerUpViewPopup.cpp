/*
 * Runs the power-up store popup, which hosts two embedded carts: one for the sale's packs and one
 * for items paid for with coins. LoadLayout makes the entries through CreateEntry, which builds
 * the carts and notes where the panel of owned power-ups belongs; only then can LoadContent bind
 * the buttons and configure the item cart. Purchase results come back as delegate calls and as two
 * observed notifications, whose registration the observing flag tracks. When coins run short, the
 * handlers lead the player on to a gift, more coins or a notice and, except for the gift, leave
 * this popup. The carts' controllers are held weakly, so each use checks them first.
 */
#include "store/screens/PowerUpViewPopup.h"

#include "casino/CasinoAccess.h"
#include "casino/app/AppAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "data/config/InGameItemsVO.h"
#include "data/config/LosingStreakBonusVO.h"
#include "data/config/PowerUpPacksVO.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/player/SunnyUserData.h"
#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/loaders/MachineLoader.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/purchases/InGameCurrencyCartView.h"
#include "store/purchases/InGameCurrencyPurchaseManager.h"
#include "store/purchases/TWInAppEvents.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/TWSalesManager.h"
#include "store/screens/PurchaseCartSaleView.h"
#include "store/screens/PurchaseDisabledPopup.h"
#include "store/screens/PurchaseFailedPopup.h"
#include "store/screens/PurchaseSuccessPopup.h"
#include "store/screens/SCCInGamePurchases.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWWidgetsManager.h"

using namespace tarnwick;
using whitelabel::Casino;
using whitelabel::GameDelegate;

namespace sunnyCove {
namespace {

// The length of one sweep between the two brightness values; dark to bright and back takes two
// sweeps, 60 frames.
constexpr int kGlowFrames = 30;

std::string Decimal(std::int64_t value) { return std::to_string(value); }

} // namespace

PowerUpViewPopup::PowerUpViewPopup(TWSalesVO* sale, bool applyTween) : PurchaseCartBase(applyTween) { setSaleVO(sale); }

PowerUpViewPopup::~PowerUpViewPopup() {
    // Covers a popup destroyed after LoadContent without UnloadContent. UnloadContent clears the
    // flag, so the observers are not removed a second time here.
    if (observing) {
        velisto::StopObserving(SCCInGamePurchasesEvents::OnPurchaseSuccess(), this);
        velisto::StopObserving(TWInAppEvents::NormalPurchaseSuccess, this);
    }
    setSaleVO(nullptr);
}

velisto::VLSDrawable* PowerUpViewPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    // A holder only marks a place. The matching branch builds or notes what belongs there, and the
    // entry still goes on to the base class below.
    if (entry.Is("Holder", "PowerUpCreditsSale")) {
        saleWidgetController = AddSaleWidget(entry, velisto::PurchaseCartSaleModel::POWERUP_CART_LAYOUT,
                                             velisto::PurchaseCartSaleModel::POWERUP_CART_FONT_CONFIG,
                                             "PowerupPurchaseCartSaleController", false);
    } else if (entry.Is("Holder", "PowerUpCoinSale")) {
        ConfigInGamePurchaseCart(entry);
    } else if (entry.Is("Holder", "UserPowerUpsView")) {
        // Moves the corner up and left by a quarter of the holder's size: x 400 with w 200 gives
        // 350. The result is only stored here; ConfigWidgetDelegates hands it to the item cart.
        panelPosition = {static_cast<int>(entry.x - entry.w / 4), static_cast<int>(entry.y - entry.h / 4)};
    }
    // The base class has first say on each entry. A "Powerup" entry becomes a plain sprite only
    // when the base made nothing of it.
    if (velisto::VLSDrawable* made = PurchaseCartBase::CreateEntry(entry)) return made;
    if (entry.type == "Powerup") return AddSprite(entry);
    return nullptr;
}

void PowerUpViewPopup::LoadContent() {
    PurchaseCartBase::LoadContent();
    TWInAppManager::GetInstance()->ValidatePendingTransaction();
    // Must come before the next two calls: they look up buttons, the item cart's controller and
    // the panel position, which exist only once the layout's entries have gone through
    // CreateEntry.
    LoadLayout(LayoutFor(kStoreLayout), 1);
    ArrangeLayoutObjects();
    ConfigWidgetDelegates();
    velisto::Observe(SCCInGamePurchasesEvents::OnPurchaseSuccess(), this, &PowerUpViewPopup::PowerUpPurchaseSuccessful);
    velisto::Observe(TWInAppEvents::NormalPurchaseSuccess, this, &PowerUpViewPopup::ClosePopUp);
    // Set once both observers are registered, so that whichever of UnloadContent and the
    // destructor runs first knows to remove them.
    observing = true;
    if (auto* record = sunnyCove::SunnyUserData::GetInstance()) record->SaveUserDataToServer();
}

void PowerUpViewPopup::ConfigInGamePurchaseCart(const velisto::LayoutEntry& holder) {
    using velisto::InGameCurrencyCartModel;
    // The four item ids are fixed here; the sale is passed along with them but does not choose
    // them.
    auto model = std::make_unique<InGameCurrencyCartModel>(std::vector<std::string>{"GI_01", "GI_02", "GI_03", "GI_04"},
                                                           getSaleVO(), InGameCurrencyCartModel::kPowerUpRewards);
    model->AddLayout(WidgetLayoutFor(InGameCurrencyCartModel::IN_GAME_WIDGET_LAYOUT), 1);
    auto view = velisto::MakeOwned<velisto::InGameCurrencyCartView>(
        LayoutFor(InGameCurrencyCartModel::IN_GAME_WIDGET_FONT_CONFIG), "InGameCurrencyCartView");
    // The controller is given plain pointers to the model and the view, so it is built while both
    // local owners still hold them. The later moves hand over ownership without relocating either
    // object, and the pointers stay good.
    auto controller =
        std::make_unique<velisto::InGameCurrencyCartController>(this, model.get(), view.get(), kItemCartController);
    // The widgets manager takes over the controller and this popup keeps a weak handle, which is
    // why UnloadContent has to ask the manager to remove it.
    itemCartController =
        velisto::TWWidgetsManager::GetInstance()->AddController(std::move(controller), kItemCartController, false);
    view->initWithModel(std::move(model));
    // The same quarter shift as for the panel position, applied to the holder of the item cart.
    view->SetOrigin(static_cast<int>(holder.x - holder.w / 4), static_cast<int>(holder.y - holder.h / 4));
    AddTouchableWidget(std::move(view));
}

void PowerUpViewPopup::ConfigWidgetDelegates() {
    // Stays null when the layout has no "PowerUpCoinSale" holder; there is then no cart to
    // configure and the panel cannot be opened.
    velisto::InGameCurrencyCartController* cart = itemCartController.Get();
    if (!cart) return;
    // Runs after the whole layout has been read, so the order of the two holders within the layout
    // does not matter. This popup is passed as the delegate, and the player's own power-ups are
    // the panel's data.
    cart->SetUserPowerUpsModelProperties(
        this, WidgetLayoutFor(kPanelLayout), velisto::InGameCurrencyCartModel::IN_GAME_WIDGET_FONT_CONFIG,
        whitelabel::PlayerRecord().powerUps, "powerUps", "id",
        {static_cast<float>(panelPosition.first), static_cast<float>(panelPosition.second)}, true, 1);
}

void PowerUpViewPopup::Update(std::int64_t elapsed) {
    PurchaseCartBase::Update(elapsed);
    // Either cart may be absent, because its holder was not in the layout or its controller is
    // already gone; the other is refreshed all the same.
    if (velisto::PurchaseCartSaleController* sale = saleWidgetController.Get()) sale->RefreshUIOnUpdate(0);
    if (velisto::InGameCurrencyCartController* cart = itemCartController.Get()) cart->RefreshUIOnUpdate(0);
}

void PowerUpViewPopup::ArrangeLayoutObjects() {
    BindButton("CoinsBtn", {this, &PowerUpViewPopup::CoinsButtonPressed});
    // Kept so that the glow can tint the button and the panel callbacks can switch it off and on.
    myPowerUpsButton = BindButton("MyPowerupBtn", {this, &PowerUpViewPopup::MyPowerUpsBtnAction});
}

void PowerUpViewPopup::BuyWithCredits(EngineObject* package) {
    // Store packs are sold in the coin store: the tap is only reported.
    const auto* coinPack = dynamic_cast<TWCoinPackageVO*>(package);
    // An object that is not a coin package is still reported, as "click_" with nothing after it.
    TarnwickAnalyticsManager::GetInstance()->TrackGUIEvents(TarnwickAnalyticsManager::purchase_cart, "",
                                                            "click_" + (coinPack ? coinPack->id : std::string()),
                                                            Decimal(Casino().GetCurrentLevel()), "1", "");
}

void PowerUpViewPopup::BuyWithCoins(EngineObject* object) {
    auto* pack = dynamic_cast<PowerUpPacksVO*>(object);
    if (!pack) return;
    // A balance equal to the price is enough: 500 coins buy a pack of 500. Everything below
    // handles a balance that is too small.
    if (Casino().GetPrimaryCurrency() >= pack->value) return SCCInGamePurchases::GetInstance()->PurchasePowerUp(pack);
    SunnyCoveUtils& utils = AppUtils();
    // The gift needs all of these: an enabled entry, a recorded balance of at least 1 at the last
    // coin purchase, no gift popup flagged already, and a server time inside the window. The
    // window's end counts as inside: with a purchase time of 1000 and a streak time of 300, a tap
    // at 1300 still gets the gift and one at 1301 does not.
    const Ref<LosingStreakBonusVO> streak = whitelabel::GameData().GetFirstVO<LosingStreakBonusVO>("losingStreakBonus");
    // Missing data offers no gift.
    if (streak && streak->isEnabled && utils.getCoinBalanceOnPurchase() >= 1 && !utils.getShowLosingStreakPopup() &&
        whitelabel::PlayerService().GetCurrentServerTime() <= utils.getCoinPackPurchaseTime() + streak->time) {
        // Raised before the delegate is called. While it stays set, the condition above fails and
        // another short balance takes the low-on-coins path instead.
        utils.setShowLosingStreakPopup(true);
        // This path returns without closing the popup, unlike the low-on-coins path below.
        if (auto* delegate = AppDelegate()) delegate->HandleLosingStreak(true);
        return;
    }
    // Reports the screen, the coin balance and the XP before the low-on-coins handling starts and
    // the popup closes.
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        TarnwickAnalyticsManager::ooc, "", GameDelegate().getActiveScreenName(), "",
        Decimal(Casino().GetPrimaryCurrency()), Decimal(Casino().GetXP()), "", TrackingTarget::All, "");
    if (auto* delegate = AppDelegate()) delegate->UserLowOnCoins(true, 0);
    ClosePopUp();
}

void PowerUpViewPopup::PowerUpPurchaseSuccessful(EngineObject*) {
    whitelabel::TrackGUIAction(TarnwickAnalyticsManager::purchase_cart, TarnwickAnalyticsManager::purchase,
                               "open_from_" + GameDelegate().getActiveScreenName());
    StartGlowing();
}

void PowerUpViewPopup::StartGlowing() {
    // A second announcement during the glow changes nothing. Without this check it would start
    // another chain of tweens on the same button and reset the ends that the running one swaps.
    if (glowing) return;
    glowing = true;
    glowStart = 0.7f;
    glowEnd = 1.3f;
    StartGlow();
}

void PowerUpViewPopup::StartGlow() {
    // One sweep only. Its completion callback swaps the ends and calls this method again, so
    // brightness runs 0.7 to 1.3, then 1.3 to 0.7, and so on until the tween is removed.
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, glowStart, glowEnd, kGlowFrames,
                               {this, &PowerUpViewPopup::MyPowerUpsBtnGlowComplete},
                               {this, &PowerUpViewPopup::MyPowerUpsBtnGlowUpdate});
}

void PowerUpViewPopup::MyPowerUpsBtnGlowUpdate(float brightness) {
    // The flag keeps an update that arrives after the button was pressed from tinting it again;
    // alpha stays at 1 throughout.
    if (glowing && myPowerUpsButton) myPowerUpsButton->SetColor(brightness, brightness, brightness, 1);
}

void PowerUpViewPopup::MyPowerUpsBtnGlowComplete() {
    // Does not look at the glowing flag, so clearing that flag alone would not end the cycle: the
    // tween itself has to be removed, as MyPowerUpsBtnAction and UnloadContent do.
    std::swap(glowStart, glowEnd);
    StartGlow();
}

void PowerUpViewPopup::MyPowerUpsBtnAction() {
    // Ends the glow before the panel opens: the flag goes down, the button gets its normal colour
    // back whatever brightness the sweep had reached, and the tweens are removed by screen rather
    // than one by one.
    if (glowing) {
        glowing = false;
        if (myPowerUpsButton) myPowerUpsButton->SetColor(1, 1, 1, 1);
        velisto::Tweener::RemoveTweensInAScreen(this);
    }
    if (velisto::InGameCurrencyCartController* cart = itemCartController.Get()) cart->SpawnUserPowerUpsView(nullptr);
}

void PowerUpViewPopup::CoinsButtonPressed() {
    // Leaving first, so that the side menu does not count this popup among those that stay open.
    ExitScreen();
    TWPopupManager::GetInstance()->TWPopupClosed();
    TWSalesManager::GetInstance()->ShowPurchaseCart("coin", true, GameDelegate().getActiveScreenName(),
                                                    kSaleTriggeredAsFollowUp, false);
}

void PowerUpViewPopup::OnUserPowerUpSpawned() {
    engine::Log("UserPowerUpsView Spawned!!");
    // Disabled while the panel is up, so that the button cannot ask for a second one;
    // OnUserPowerUpsViewClosed enables it again.
    if (myPowerUpsButton) myPowerUpsButton->DisableButton();
}

void PowerUpViewPopup::OnUserPowerUpsViewClosed() {
    if (myPowerUpsButton) myPowerUpsButton->EnableButton();
}

void PowerUpViewPopup::InGamePurchaseSuccess(EngineDictionary* reply) {
    // The reply's "count" is the amount shown to the player and reported below; its "id" finds the
    // item's analytics data.
    const std::int64_t count = tree::Int64(reply, "count");
    TWPopupManager::GetInstance()->AddPopup(MakeRef<PurchaseSuccessPopup>(0, count, 0, false, true), true);
    const velisto::InGameItemsVO* item =
        velisto::InGameCurrencyPurchaseManager::GetInstance()->GetInGameItem(tree::Text(reply, "id"));
    // An id that matches no item skips the coin-sink event. The economy report below is still
    // sent, with an empty analytics id.
    if (item) {
        Casino().TriggerMachineEventCoinSink(TarnwickAnalyticsManager::powerup_with_coins, item->sink_value,
                                             item->analyticsID, "");
    }
    const TWUserData& player = *whitelabel::PlayerService().getTWUserObject();
    TarnwickAnalyticsManager::GetInstance()->TrackEconomySource(
        SourceType::Other, "powerups", TarnwickAnalyticsManager::purchase_with_coins, item ? item->analyticsID : "", "",
        Decimal(count), Decimal(player.GetPrimaryCurrency()), Decimal(player.GetXp()), "", TrackingTarget::All);
    SendBingoDataAfterPurchase();
}

void PowerUpViewPopup::InGamePurchaseFailed(EngineDictionary* reply) {
    engine::Log("InGame Purchase Failed!");
    const std::string error = tree::Text(reply, "error");
    // Any error other than a lack of coins is only explained in a popup, and the store stays open
    // behind it.
    if (error != velisto::InGameCurrencyPurchaseManager::kOutOfCoins) {
        // A purchase whose answer was lost is told as being confirmed; its outcome comes once the record has told.
        const bool beingConfirmed = error == velisto::InGameCurrencyPurchaseManager::kBeingConfirmed;
        TWPopupManager::GetInstance()->AddPopup(
            PurchaseFailedPopup::Create(beingConfirmed ? PurchaseFailedPopup::kPurchaseBeingConfirmed
                                                       : PurchaseFailedPopup::kCoinPurchaseError,
                                        true)
                .Get(),
            true);
        return;
    }
    // Out of coins with purchases enabled leads to the coin cart. With purchases disabled the
    // player is told so instead, and the store closes in either case.
    if (whitelabel::GameData().isPurchaseEnabled()) {
        if (auto* delegate = AppDelegate()) delegate->UserLowOnCoins(true, 0);
        TWSalesManager::GetInstance()->ShowPurchaseCart("coin", true, GameDelegate().getActiveScreenName(),
                                                        kSaleTriggeredAsFollowUp, false);
        ExitScreen();
        return;
    }
    TWPopupManager::GetInstance()->AddPopup(PurchaseDisabledPopup::Create(TarnwickAnalyticsManager::ooc).Get(), false);
    ClosePopUp();
}

void PowerUpViewPopup::OnCreditPurchaseSuccess(EngineDictionary*) { SendBingoDataAfterPurchase(); }

void PowerUpViewPopup::SendBingoDataAfterPurchase() {
    // Needs a running machine and a screen name with "B_" anywhere in it, not just at the start.
    // Both kinds of successful purchase, for coins and for credits, come through here.
    if (!GameDelegate().getActiveMachine() || GameDelegate().getActiveScreenName().find("B_") == std::string::npos)
        return;
    whitelabel::MachineLoader::getInstance()->HandleMachineEvent(
        tree::MakeDictionary({{"event", "send_bingo_data_after_purchase"}}));
}

void PowerUpViewPopup::UnloadContent() {
    // The glow's callbacks are bound to this popup, and its cycle renews itself, so the tweens go
    // before the content is torn down.
    velisto::Tweener::RemoveTweensInAScreen(this);
    PurchaseCartBase::UnloadContent();
    if (observing) {
        velisto::StopObserving(SCCInGamePurchasesEvents::OnPurchaseSuccess(), this);
        velisto::StopObserving(TWInAppEvents::NormalPurchaseSuccess, this);
    }
    observing = false;
    // Letting go of the weak handle would not end the controller, since the manager owns it; it
    // has to be removed there first.
    if (itemCartController) velisto::TWWidgetsManager::GetInstance()->RemoveController(itemCartController.Get());
    itemCartController = nullptr;
}

} // namespace sunnyCove
