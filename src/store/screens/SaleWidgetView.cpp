/*
 * Builds and runs the pack list of a sale popup or a purchase cart; an empty sale tag means the
 * cart throughout. Create takes the sale from the popup parameters and puts it in a model with its
 * layouts and fonts. CreateEntry then turns layout entries into labels, sprites and buttons,
 * finding the pack by the number at the end of the entry's name. Opening goes from
 * OnInitcompleted, by way of the carousel if the model asks for it, to the start state that
 * UpdateState answers with the open animation. Buying and closing read the moment flags in the
 * shared Sales() state, which OnViewUnload clears.
 */
#include "store/screens/SaleWidgetView.h"

#include "casino/CasinoAccess.h"
#include "core/TWPlatformSDKManager.h"
#include "data/config/SalePackVO.h"
#include "data/config/TWLocalCurrencyVO.h"
#include "data/player/TWUserData.h"
#include "display/text/TWBMFontLabel.h"
#include "engine/base/Log.h"
#include "foundation/TWTimeUtils.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/SalesAccess.h"
#include "ui/animation/TWAnimationSequenceV2.h"

#include <string_view>

using namespace tarnwick;

namespace velisto {
namespace {

constexpr const char* kAnimationFile = "SaleAnimV2Config.json";
constexpr const char* kStartAnimation = "StartAnimation";

// An empty path from the sale means that it has no copy of the file. The name then comes back as
// given, as it does without a sale.
std::string OwnOrPackaged(TWSalesVO* sale, const std::string& file) {
    const std::string own = sale ? sale->GetResourcePathForCustomFile(file) : std::string();
    return own.empty() ? file : own;
}

// Unlike OwnOrPackaged this has no fallback: an empty result leaves it to the caller whether a
// packaged layout steps in.
std::string OwnGroup(TWSalesVO* sale, const std::string& group) {
    return sale ? sale->GetResourcePathForFileGroup(group) : std::string();
}

// Returns its argument so that it can wrap an Add call; null passes through.
template <class T>
T* Hide(T* object) {
    if (object) object->SetVisible(false);
    return object;
}

/// The pack number behind a prefix: "CoinValue2" is pack 2; 0 when the name carries none.
int PackNumber(const std::string& name, std::string_view prefix) {
    // The size test also turns away a bare prefix, so atoi has at least one character to read. A
    // tail that is no number gives 0 as well, as "CoinValueX" does, and PackOfRow refuses 0.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    return std::atoi(name.c_str() + prefix.size());
}

/// The screen that a sale's buys and closes are reported under.
std::string ScreenOfTag(const std::string& tag) {
    if (tag == TWSalesVO::Tag::NPS_OT || tag == TWSalesVO::Tag::NPS) return "nps_popup";
    // These tags double as their own screen names. ReportPurchase relies on it: for a tagged sale
    // it takes a screen other than the two popup names as a label to report.
    for (const char* own :
         {TWSalesVO::Tag::OOC, TWSalesVO::Tag::LOC, TWSalesVO::Tag::OOC_CAROUSEL, TWSalesVO::Tag::LOC_CAROUSEL}) {
        if (tag == own) return tag;
    }
    return "sales_popup";
}

/// The platform's name of a sale's popup; empty for the tags that it does not follow.
std::string PopupNameOfTag(const std::string& tag) {
    // Matching is exact, so a tag that merely starts with "ooc" gets an empty name, and
    // TriggerPopupEvent then sends nothing. The empty tag has its own entry, the cart.
    static const std::pair<const char*, const char*> kNames[] = {
        {"", "PurchaseCart"}, {"ooc", "OOC"}, {"loc", "LOC"}, {"sale", "Sales"}, {"nps", "NPS"}, {"nps_ot", "NPS_OT"}};
    for (const auto& [own, popup] : kNames) {
        if (tag == own) return popup;
    }
    return {};
}

/// The name that the widget's own close reports outside a moment: an out-of-coins sale and a cart report none.
std::string CloseNameOfTag(const std::string& tag) {
    // The empty tag is dropped before the lookup, which would call it PurchaseCart: a cart has a
    // name when it opens but none here when it closes. A "loc" sale still closes as "LOC".
    if (tag.empty() || tag == TWSalesVO::Tag::OOC) return {};
    return PopupNameOfTag(tag);
}

/// What a close tells the platform: the moment's flow, if one is on.
std::string MomentFlow() {
    // The out-of-coins moment is asked first and wins if both flags are set. Only that moment
    // tells a first flow from a subsequent one.
    if (Sales().getIsOOCMoment()) return Sales().getSubsequentOOCFlowEnabled() ? "OOCSubsequentFlow" : "OOCFirstFlow";
    if (Sales().getIsLOCMoment()) return "LOCFirstFlow";
    return {};
}

// An empty parameter means there is nothing to tell, so callers can pass a lookup's result
// untested.
void TriggerPopupEvent(const char* type, const std::string& parameter) {
    if (!parameter.empty()) TWPlatformEventManager::GetInstance()->TriggerEvent(type, parameter, false, false, false);
}

// Amounts as text, in the form and order in which the tracking calls take them.
struct Balances {
    std::string coins, xp, other;
};

// Without a player the strings are empty, not "0".
Balances OfRecord() {
    const TWUserData* player = whitelabel::PlayerService().getTWUserObject();
    if (!player) return {};
    return {std::to_string(player->GetPrimaryCurrency()), std::to_string(player->GetXp()),
            std::to_string(player->GetSecondaryCurrency())};
}

// ReportPurchase uses these live casino amounts for the cart and OfRecord for tagged sales; the
// close reports use OfRecord.
Balances OfCasino() {
    return {std::to_string(whitelabel::Casino().GetPrimaryCurrency()), std::to_string(whitelabel::Casino().GetXP()),
            std::to_string(whitelabel::Casino().GetSecondaryCurrency())};
}

} // namespace

// The model.

SaleWidgetModel::SaleWidgetModel(TWSalesVO* sale, std::string initiatedFrom, int triggeringType)
    : salesVO(sale), initiatedFrom(std::move(initiatedFrom)), triggeringType(triggeringType) {
    // Settled once, at construction. TriggerLOCOOCAnimation later marks the animation as shown,
    // and a model built after that in the same moment gets false. The cart and its title build
    // separate models, so both must exist before the marking if they are to agree.
    playCarouselAnimation = (Sales().getIsOOCMoment() && !Sales().getIsOOCAnimShown()) ||
                            (Sales().getIsLOCMoment() && !Sales().getIsLOCAnimShown());
}

SaleWidgetModel::~SaleWidgetModel() = default;

// The config file and the font folder are chosen apart, so the packaged config can end up paired
// with the sale's own folder.
void SaleWidgetModel::UseFonts(TWSalesVO* sale, const std::string& file) {
    fontConfigFile = OwnOrPackaged(sale, file);
    // The sale's own fonts lie in its folder.
    const bool ownFiles = sale && sale->isAssetReady && !sale->assetLink.empty();
    fontConfigCustomPath = ownFiles ? TWSalesManager::GetAssetFolder(sale->saleId) : std::string();
}

void SaleWidgetModel::InitializeSale(TWSalesVO* sale) {
    // A sale that brings no layout adds none here, but its fonts are still set.
    const std::string own = OwnGroup(sale, kSaleLayout);
    if (!own.empty()) AddLayout(own, 1);
    UseFonts(sale, "SaleWidgetFontConfig.json");
}

void SaleWidgetModel::InitializeCart(TWSalesVO* sale) {
    const std::string own = OwnGroup(sale, kCartLayout);
    // The cart's own layout takes the place of the packaged one, whereas InitializeTitle stacks
    // the two.
    AddLayout(own.empty() ? kCartLayout : own, 1);
    UseFonts(sale, "SaleCartWidgetFontConfig.json");
}

void SaleWidgetModel::InitializeTitle(TWSalesVO* sale) {
    AddLayout(kTitleLayout, 1);
    if (playCarouselAnimation) {
        // LoadTitle acts only on this flag, so a title added straight away below is not loaded a
        // second time by it.
        deferTitleLayout = true;
        return;
    }
    const std::string own = OwnGroup(sale, kTitleLayout);
    if (!own.empty()) AddLayout(own, 1);
}

void SaleWidgetModel::LoadTitle(TWWidgetView* view) {
    // A null view leaves the flag set, so a later call can still load the title.
    if (!deferTitleLayout || !view) return;
    // Cleared before loading, so that repeated start states load the sale's title once at most.
    deferTitleLayout = false;
    const std::string own = OwnGroup(salesVO.Get(), kTitleLayout);
    if (!own.empty()) view->LoadLayout(own, 1);
}

// The view.

Owned<TWWidgetView> SaleWidgetView::Create(EngineDictionary* popupParams) {
    // A sale entry wins over a cart entry. With neither present the cart path finds no sale and
    // the result is null.
    const bool forSale = tree::Has(popupParams, "SalePopup");
    const char* popup = forSale ? "SalePopup" : "CartPopup";
    EngineDictionary* params = tree::Dictionary(popupParams, popup);
    auto* sale = tree::Object<TWSalesVO>(params, "salevo");
    if (!sale) return nullptr;
    auto model = std::make_unique<SaleWidgetModel>(sale, tree::Text(params, "initiatedFrom"),
                                                   static_cast<int>(tree::Int64(params, "triggerType")));
    // The layouts and fonts have to be chosen before the move below, which leaves this pointer
    // empty.
    forSale ? model->InitializeSale(sale) : model->InitializeCart(sale);
    auto view = MakeOwned<SaleWidgetView>();
    view->LazyInitWithModel(std::move(model));
    // The cart's title and player-card widgets read the cart after this one.
    if (forSale) popupParams->Remove(popup);
    return view;
}

SaleWidgetView::SaleWidgetView() : TWWidgetView(kWidgetId), animationSequencer(MakeRef<TWAnimationSequenceV2>(this)) {}

SaleWidgetView::~SaleWidgetView() = default;

// Null without a model and also after the model's unload, which drops the sale. That is why the
// handlers below begin with a null test.
TWSalesVO* SaleWidgetView::Sale() const { return Model() ? Model()->GetSale() : nullptr; }

Ref<SalePackVO> SaleWidgetView::PackOfRow(int number) const {
    TWSalesVO* sale = Sale();
    // Rows count from 1 and packs from 0: "CoinValue2" asks for pack data 1. A name without a
    // number arrives as 0 and ends as null before the sale is asked.
    EngineDictionary* pack = sale && number >= 1 ? sale->GetPackData(number - 1) : nullptr;
    if (!pack) return nullptr;
    // The row shows the very pack that its button buys.
    if (!sale->tag.empty()) return TWBasicVO::Build<SaleMultiplierPackVO>(pack);
    // An untagged sale is the cart, whose packs are built as a class of their own.
    return TWBasicVO::Build<CartSalePackVO>(pack);
}

// Takes an index from 0, unlike PackOfRow, so callers subtract 1 from the number in a name.
bool SaleWidgetView::Purchased(int index) const {
    TWSalesVO* sale = Sale();
    return sale && sale->PurchaseStatus(index, sale->monetizationCategory);
}

VLSDrawable* SaleWidgetView::AddPriceLabel(const LayoutEntry& entry, const std::string& price) {
    TWInAppManager& store = *TWInAppManager::GetInstance();
    TWBMFontLabel* label = AddLabel(entry, store.GetLocalPrice(price));
    // The currency's factor multiplies the scale that the label already has: 0.8 with a factor of
    // 0.5 ends at 0.4. Without local currency data the scale stays as it is.
    if (label && store.getLocalVO())
        label->SetScaleFromCenter(label->GetScaleFromCenter() * store.getLocalVO()->saleFontScaleMultipier);
    return label;
}

// The text argument is a plain function pointer, so the lambdas passed by CreateEntry cannot
// capture anything; they work from the pack alone.
VLSDrawable* SaleWidgetView::AddRowLabel(const LayoutEntry& entry, const char* prefix,
                                         std::string (*text)(const SalePackVO&)) {
    const Ref<SalePackVO> pack = PackOfRow(PackNumber(entry.name, prefix));
    // A row of no pack of the sale shows nothing.
    return pack ? AddLabel(entry, text(*pack)) : nullptr;
}

// An unknown type, or a row whose pack does not exist, gives null. Returned objects can be found
// by their entry name, which OnInitcompleted needs for the purchased stamps.
VLSDrawable* SaleWidgetView::CreateEntry(const LayoutEntry& entry) {
    const std::string& type = entry.type;
    const std::string& name = entry.name;
    if (type == "Coin") {
        return AddRowLabel(entry, "CoinValue", [](const SalePackVO& pack) {
            // The amount comes as text and passes through a number to get its commas, so "1500000"
            // reads 1,500,000. Text that does not start with a number is formatted as 0.
            return VLSUtils::FormatNumberWithComma(std::atoll(pack.GetCoinValue().c_str()));
        });
    }
    // This value and the bonus items below are shown as the pack gives them, without the number
    // formatting of the coins.
    if (type == "StrikeOutCoin")
        return AddRowLabel(entry, "StrikeOutCoinValue", [](const SalePackVO& pack) { return pack.GetStrikeOutCoin(); });
    if (type == "DaubAlert")
        return AddRowLabel(entry, "DaubAlert", [](const SalePackVO& pack) { return pack.GetDaubAlertValue(); });
    if (type == "Powerup")
        return AddRowLabel(entry, "Powerup", [](const SalePackVO& pack) { return pack.GetPowerupValue(); });
    if (type == "Energy")
        return AddRowLabel(entry, "Energy", [](const SalePackVO& pack) { return pack.GetEnergyValue(); });
    if (type == "InstantBingo")
        return AddRowLabel(entry, "InstantBingo", [](const SalePackVO& pack) { return pack.GetInstantBingoValue(); });
    if (type == "Price") {
        const Ref<SalePackVO> pack = PackOfRow(PackNumber(name, "PriceValue"));
        return pack ? AddPriceLabel(entry, pack->GetPriceValue()) : nullptr;
    }
    if (type == "StrikeOutPrice") {
        const Ref<SalePackVO> pack = PackOfRow(PackNumber(name, "StrikeOutPriceValue"));
        if (!pack) return nullptr;
        const EngineDictionary* strikeOut = pack->GetStrikeoutData();
        // The strikeout data decides when there is any; the pack's plain strike-out price counts
        // only when there is none.
        const std::string price = strikeOut ? tree::Text(strikeOut, "price") : pack->GetStrikeOutPrice();
        if (price.empty()) {
            // One row without a strike-out price clears this for the whole popup, and nothing sets
            // it back. TriggerSaleOpenAnimation then picks CartNoPriceAnimation for a cart and
            // plays nothing for a tagged sale.
            hasStrikeOutPrice = false;
            return nullptr;
        }
        return AddPriceLabel(entry, price);
    }
    if (type == "BuyBtn") {
        const int index = PackNumber(name, "BuyButton") - 1;
        auto* button = addDisplayChild(entry.Make<TWButton>(Callback(this, &SaleWidgetView::BuyButtonPressed)));
        // The button carries the pack index from 0: "BuyButton3" gets 2, which BuyButtonPressed
        // reads back and passes to the purchase and its report.
        button->setCallbackValue(VLSString::createWithInt(index));
        // A bought pack keeps its button in view, but disabled and off the interactive list.
        if (Purchased(index)) {
            button->DisableButton();
        } else {
            AddToInteractiveList(button);
        }
        return button;
    }
    if (type == "CoinStrikeOutAnimation") return Hide(AddSprite(entry));
    if (type == "PriceStrikeOutAnimation") {
        VLSBasicObject* image = Hide(AddSprite(entry));
        // Alpha is separate from visibility, so making the sprite visible later does not by itself
        // bring the strike-out back on a bought row.
        if (Purchased(PackNumber(name, "PriceStrikeOutAnimation") - 1)) image->SetAlpha(0.0f);
        return image;
    }
    if (type == "MutiplierTag") {
        const Ref<SalePackVO> pack = PackOfRow(PackNumber(name, "MutiplierTag"));
        // Only the exact text "1X" goes without a tag; "2X" gets a label that starts hidden.
        if (!pack || pack->GetMultiplier() == "1X") return nullptr;
        return Hide(AddLabel(entry, pack->GetMultiplier()));
    }
    if (type == "PurchasedStamp") {
        VLSBasicObject* stamp = Hide(AddSprite(entry));
        // Overrides the hiding above for packs already bought. OnInitcompleted goes over the
        // stamps once more when the layout is complete.
        stamp->SetVisible(Purchased(PackNumber(name, "PurchasedStamp") - 1));
        return stamp;
    }
    if (type == "Timer") {
        // No time-out delegate is passed here, unlike in OnViewUpdate: this read only gives the
        // label its first text.
        secondsLeft = Sale() ? Sale()->GetRemainingTime(nullptr) : 0;
        TWBMFontLabel* label = AddLabel(entry, secondsLeft >= 1 ? TWTimeUtils::FormatTimeToHMS(secondsLeft) : "");
        // Kept for OnViewUpdate, which tests it because a layout need not have a Timer entry.
        timerLabel = label;
        return label;
    }
    if (entry.Is("Button", "CloseBtn")) {
        // Not handed back to the layouter: nobody finds it by name.
        AddButton(entry, {this, &SaleWidgetView::CloseButtonPressed});
        return nullptr;
    }
    return nullptr;
}

void SaleWidgetView::OnInitcompleted() {
    TWSalesVO* sale = Sale();
    if (!sale) return;
    const std::string own = sale->GetResourcePathForCustomFile(kAnimationFile);
    // The animations are loaded before either way below can reach the start state, which plays
    // them by name.
    animationSequencer->PreLoadAnimations(own.empty() ? kAnimationFile : own);
    Sales().OnSalePopupOpened(sale->tag);
    for (int index = 0; index < tree::Count(sale->packs); ++index) {
        // Stamps are named from 1, so pack index 0 belongs to PurchasedStamp1.
        if (Purchased(index)) SetObjectVisible("PurchasedStamp" + std::to_string(index + 1), true);
    }
    // Only one of the two ways is taken. With the carousel due, the start state is held until
    // OOCCarouselSurfacingAnimationCompleted sends it.
    if (Model()->GetPlayCarouselAnimation()) return TriggerLOCOOCAnimation();
    // The state goes to the parent instead of being acted on here; TitleWidget answers to the same
    // state.
    if (parent) parent->UpdateState(kStartAnimation);
}

void SaleWidgetView::TriggerLOCOOCAnimation() {
    OOCCarouselSurfacingView::Start(this);
    // Marking the animation as shown keeps models built later in this moment from asking for the
    // carousel again. The two tests are independent, so both get marked if both moments are on.
    if (Sales().getIsOOCMoment()) Sales().setIsOOCAnimShown(true);
    if (Sales().getIsLOCMoment()) Sales().setIsLOCAnimShown(true);
}

void SaleWidgetView::OOCCarouselSurfacingAnimationCompleted() {
    if (parent) parent->UpdateState(kStartAnimation);
}

void SaleWidgetView::UpdateState(const std::string& state) {
    engine::Log("SaleWidgetView::UpdateState");
    // Other states are logged and otherwise ignored.
    if (state == kStartAnimation) TriggerSaleOpenAnimation(Sale());
}

void SaleWidgetView::TriggerSaleOpenAnimation(TWSalesVO* sale) {
    if (!sale) return;
    // The flag starts out true and is cleared only by a StrikeOutPrice entry without a price, so a
    // layout with no such entries counts as ready. The rows must therefore be built before this
    // runs.
    const bool priceReady = sale->hasCategoryPacks && hasStrikeOutPrice;
    if (sale->tag.empty()) {
        animationSequencer->PlayAnimationAndInit(priceReady ? "CartPriceAnimation" : "CartNoPriceAnimation", 0);
    } else if (priceReady) {
        // A tagged sale has no second animation to fall back on, as the cart does.
        animationSequencer->PlayAnimationAndInit("SalePriceAnimation", 0);
    }
    // Sent whether or not an animation was played.
    whitelabel::Casino().TriggerMachineEvent("TW_SALE_MANAGER_POPUP_OPEN", 0, 0);
}

void SaleWidgetView::OnViewUpdate() {
    TWSalesVO* sale = Sale();
    if (!sale) return;
    // The view goes along as the time-out delegate, whose SaleTimeOut closes the popup.
    secondsLeft = sale->GetRemainingTime(this);
    // At zero or below the label keeps its last text.
    if (secondsLeft > 0 && timerLabel) timerLabel->SetText(TWTimeUtils::FormatTimeToHMS(secondsLeft));
}

std::string SaleWidgetView::ScreenName() const {
    TWSalesVO* sale = Sale();
    if (!sale) return {};
    // ScreenOfTag would name an untagged sale "sales_popup", so the cart is kept from it and gets
    // "purchase_cart" or "purchase_cart_ooc" below.
    if (!sale->tag.empty()) return ScreenOfTag(sale->tag);
    return std::string("purchase_cart") + (sale->getIsShowingOOCPurchaseCart() ? "_ooc" : "");
}

void SaleWidgetView::BuyButtonPressed(EngineObject* value) {
    TWSalesVO* sale = Sale();
    if (!sale) return;
    const int index = tree::Int(value);
    animationSequencer->Skip();
    engine::Log("Buy Button %d pressed!!", index);
    // The view registers as the purchase delegate and hears of the result in
    // UpdateSalePurchaseStatus. OnViewUnload ends the registration, which must not outlast the
    // view.
    Sales().Purchase(sale, index, Model()->GetInitiatedFrom(), this);
    // Reports the attempt, not its success; salePurchased is set only in UpdateSalePurchaseStatus.
    ReportPurchase(index);
}

// Expects a sale to be present, which BuyButtonPressed has tested. One call sends at most one
// purchase_initiated event and then one GUI record.
void SaleWidgetView::ReportPurchase(int index) {
    TWSalesVO& sale = *Sale();
    TarnwickAnalyticsManager& analytics = *TarnwickAnalyticsManager::GetInstance();
    const std::string screen = ScreenName();
    const std::string value1 = "open_from_" + Model()->GetInitiatedFrom();
    // The sale's analytics name and the price digits are joined without a separator: "spring" and
    // digits "499" give "spring499".
    const std::string value2 =
        sale.analyticsName + TWSalesManager::GetPriceDigits(tree::Text(sale.GetPackData(index), "inAppPack"));
    const Balances balances = sale.tag.empty() ? OfCasino() : OfRecord();
    const auto initiated = [&](const std::string& label) {
        analytics.TrackAnalyticsEvent("sysops", "purchase_initiated", label, value1, value2, sale.eventId,
                                      balances.coins, balances.xp, balances.other, TrackingTarget::All);
    };
    const std::string moment = Sales().getIsOOCMoment() ? "ooc" : Sales().getIsLOCMoment() ? "loc" : "";
    if (sale.tag.empty()) {
        // The cart reports an initiated purchase only during a moment.
        if (!moment.empty()) initiated(moment);
    } else {
        // A screen named after its tag is reported as such, moment or not. The two popup screens
        // go under the moment instead: a sales_popup buy in an out-of-coins moment is labelled
        // "ooc", and outside a moment it sends no such event.
        if (screen != "sales_popup" && screen != "nps_popup") initiated(screen);
        if ((screen == "sales_popup" || screen == "nps_popup") && !moment.empty()) initiated(moment);
    }
    analytics.TrackGUI(screen, "purchase", value1, balances.coins, balances.xp, balances.other, TrackingTarget::All,
                       value2, sale.eventId);
}

void SaleWidgetView::CloseButtonPressed() {
    TWSalesVO* sale = Sale();
    if (!sale) return;
    salePurchased = false;
    const std::string& initiatedFrom = Model()->GetInitiatedFrom();
    // Without a known origin only the GUI record is left out; the close events below still go out.
    if (!initiatedFrom.empty()) {
        const Balances balances = OfRecord();
        TarnwickAnalyticsManager::GetInstance()->TrackGUI(ScreenOfTag(sale->tag), "close", "open_from_" + initiatedFrom,
                                                          balances.coins, balances.xp, balances.other,
                                                          TrackingTarget::All, "", sale->eventId);
    }
    Sales().OnSalePopupClosed(sale->tag);
    std::string flow = MomentFlow();
    // The moment outranks the popup's own name: an "nps" sale closes as "LOCFirstFlow" in an LOC
    // moment and as "NPS" outside any.
    if (flow.empty()) flow = CloseNameOfTag(sale->tag);
    TriggerPopupEvent("PopupClose", flow);
    // Comes last because the view's unload clears the moment flags that MomentFlow has just read.
    CloseParent();
}

void SaleWidgetView::ParentRevealed() {
    if (TWSalesVO* sale = Sale()) TriggerPopupEvent("PopupOpen", PopupNameOfTag(sale->tag));
}

void SaleWidgetView::ClosingParent() {
    TWSalesVO* sale = Sale();
    // Tagged sales stop here; the rest is for the cart alone.
    if (!sale || !sale->tag.empty()) return;
    const Balances balances = OfRecord();
    // The cart's close carries the sale id where the others carry the event id.
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(ScreenName(), "close", "open_from_" + Model()->GetInitiatedFrom(),
                                                      balances.coins, balances.xp, balances.other, TrackingTarget::All,
                                                      "", sale->saleId);
    // Outside a moment the flow is empty and no event is sent.
    TriggerPopupEvent("PopupClose", MomentFlow());
}

void SaleWidgetView::UpdateSalePurchaseStatus() {
    TWSalesVO* sale = Sale();
    if (!sale) return;
    // Only the exact NPS tag sets the attribute; NPS_OT does not.
    if (sale->tag == TWSalesVO::Tag::NPS) TWPlatformSDKManager::GetInstance()->SetUserAttributeNPSBought(true);
    // Set before the close below, since OnViewUnload passes it on as the outcome.
    salePurchased = true;
    // A purchase cart stays open for the next purchase.
    if (!sale->tag.empty()) SaleTimeOut();
}

void SaleWidgetView::SaleTimeOut() {
    // Purchase and time-out both close through here, and this latch lets only the first through.
    // Without a parent it stays armed.
    if (!parent || !closeOnTimeOut) return;
    // Cleared before the call, so that a second call arriving during the close returns at once.
    closeOnTimeOut = false;
    parent->TriggerClose();
}

// Goes around the latch, so the close button works even after SaleTimeOut has used it.
void SaleWidgetView::CloseParent() {
    if (parent) parent->TriggerClose();
}

void SaleWidgetView::OnViewUnload() {
    Sales().setIsOOCMoment(false);
    Sales().setIsLOCMoment(false);
    Sales().RemovePurchaseDelegate();
    SaleWidgetModel* model = Model();
    // The model may have dropped its sale already; then the exit is not recorded, but the machine
    // event below still goes out.
    if (model && model->GetSale())
        Sales().ExitSaleCart(model->GetSale(), model->GetInitiatedFrom(), model->GetTriggeringType(), salePurchased);
    whitelabel::Casino().TriggerMachineEvent("TW_SALE_MANAGER_POPUP_CLOSE", salePurchased ? 1 : 0, 0);
}

} // namespace velisto
