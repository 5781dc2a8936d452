/*
 * Shows one sale as a popup: its layout, a price and a buy button per pack, a countdown and
 * free-coin widgets. LoadContent tells the sales manager that the sale opened, starts observing
 * it, loads the layout and then sets up the packs by the names of their layout objects. The popup
 * ends by a purchase, a timeout or the close button, and all three lead to ClosePopUp; the close
 * button alone also starts the flow that follows. The sales manager's flags for the OOC and LOC
 * moments and for a triggered subscription sale steer that flow. UnloadContent settles these flags
 * and reports the outcome, so it still needs the sale, which it releases near its end.
 */
#include "store/sales/TWSalePopup.h"

#include "casino/CasinoAccess.h"
#include "core/TWPlatformSDKManager.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/config/TWLocalCurrencyVO.h"
#include "display/text/VLSBMFontLabel.h"
#include "display/text/VLSFontManager.h"
#include "engine/base/Log.h"
#include "features/gifting/GetFreeCoinsWidgetController.h"
#include "features/vip/VIPStatusTierWidget.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSDate.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "net/assets/PlatformFontAssetManager.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/SalesAccess.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "store/screens/OOCCarouselSurfacingView.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace tarnwick {
namespace {

using whitelabel::Casino;

// Layout objects that belong to a pack end in this suffix and the pack's index: the buy button of
// the first pack is "buy_packIndex0".
constexpr char kPackSuffix[] = "_packIndex";
constexpr char kBannerTriggered[] = "TW_SALE_MANAGER_BANNER_TRIGGERED";
constexpr int kSecondsPerDay = 86400;

std::string Pack(int index) { return kPackSuffix + std::to_string(index); }

/// The analytics word of each tag, and the label of its purchase-initiated event ("" for none).
struct TagWords {
    std::string_view tag;
    const char* word;
    const char* initiatedLabel;
};

// A tag without a row, such as SALE, gets the word "sales_popup" and no label. An empty label does
// not always mean silence: for the words "sales_popup" and "nps_popup" BuyButtonAction takes the
// label from the current coin moment.
constexpr TagWords kTagWords[] = {
    {TWSalesVO::Tag::NPS_OT, "nps_popup", ""},
    {TWSalesVO::Tag::NPS, "nps_popup", ""},
    {TWSalesVO::Tag::OOC, "ooc", "ooc"},
    {TWSalesVO::Tag::LOC, "loc", "loc"},
    {TWSalesVO::Tag::OOC_CAROUSEL, "ooc_carousel", "ooc_carousel"},
    {TWSalesVO::Tag::LOC_CAROUSEL, "loc_carousel", "loc_carousel"},
    {TWSalesVO::Tag::SUBSCRIPTION, "subscription_sale", ""},
};

// The result refers to static rows, so it stays valid after the sale is gone.
const TagWords& WordsOf(const std::string& tag) {
    static constexpr TagWords kOther = {"", "sales_popup", ""};
    for (const TagWords& row : kTagWords) {
        if (row.tag == tag) return row;
    }
    return kOther;
}

/// The platform event names of the tags that report their opening and closing.
const char* PlatformNameOf(const std::string& tag) {
    // Carousel and subscription tags have no row and give null, so ScreenRevealed sends nothing
    // for them. StartNextFlow passes the result for SALE and NPS on as a string without a check,
    // so those two rows must stay.
    static constexpr std::pair<std::string_view, const char*> kNames[] = {
        {TWSalesVO::Tag::OOC, "OOC"}, {TWSalesVO::Tag::LOC, "LOC"},       {TWSalesVO::Tag::SALE, "Sales"},
        {TWSalesVO::Tag::NPS, "NPS"}, {TWSalesVO::Tag::NPS_OT, "NPS_OT"},
    };
    for (const auto& [known, name] : kNames) {
        if (known == tag) return name;
    }
    return nullptr;
}

void PlatformEvent(const std::string& type, const std::string& name) {
    TWPlatformEventManager::GetInstance()->TriggerEvent(type, name, false, false, false);
}

std::string FlowOfCoinMoment() { return Sales().getSubsequentOOCFlowEnabled() ? "OOCSubsequentFlow" : "OOCFirstFlow"; }

std::string Replaced(std::string text, const std::string& mark, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains the mark is not
    // replaced again. The mark must not be empty, as an empty one is found at every step and the
    // loop would not end.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

} // namespace

TWSalePopup::TWSalePopup(TWSalesVO* sale, int triggerType, std::string source)
    : TWPopupScreen(true), triggerType(triggerType), source(std::move(source)) {
    setSalesVo(sale);
    if (!sale || !velisto::IsSafePathComponent(sale->saleId)) return;
    const std::string folder = TWSalesManager::GetAssetFolder(sale->saleId);
    // Without a font file of its own the sale leaves fontAssetManager null, and its labels keep
    // the sales manager's general fonts.
    if (!velisto::VLSFileSaverAdapter::FileExistAtPath(folder + "/" + kFontConfig)) return;
    fontAssetManager = std::make_unique<velisto::PlatformFontAssetManager>();
    fontAssetManager->LoadFontConfigFile(folder + "/" + kFontConfig, folder);
}

// Covers a popup that is destroyed without having been closed or unloaded.
TWSalePopup::~TWSalePopup() { StopObservingSale(); }

void TWSalePopup::setSalesVo(TWSalesVO* sale) {
    if (sale != salesVo.Get()) salesVo = sale;
}

void TWSalePopup::ObserveSale() {
    velisto::Observe(TWSalesManager::TWSalesManagerRefreshSalePopup, this, &TWSalePopup::SalePurchased);
    velisto::Observe(TWSalesManager::TWSalesManagerSaleDisabled, this, &TWSalePopup::SaleTimeoutAction);
    observing = true;
}

// Closing, timeout, unloading and the destructor all come here, often one after another; the flag
// turns the repeated calls into no-ops.
void TWSalePopup::StopObservingSale() {
    if (!observing) return;
    velisto::StopObserving(TWSalesManager::TWSalesManagerRefreshSalePopup, this);
    velisto::StopObserving(TWSalesManager::TWSalesManagerSaleDisabled, this);
    observing = false;
}

void TWSalePopup::LoadContent() {
    // UnloadContent switches the manual mode off again.
    if (TWSideMenuManager* menu = TWGame::GetSideMenuManager()) menu->setEnableManualMode(true);
    TWSalesManager& sales = Sales();
    // One carousel for both moments: a second one would never be shown, and never end.
    if ((sales.getIsOOCMoment() && !sales.getIsOOCAnimShown()) ||
        (sales.getIsLOCMoment() && !sales.getIsLOCAnimShown())) {
        TriggerLOCOOCAnimation();
        // With both moments active, both flags are set for the one animation, so neither moment
        // starts it again while its flag stands.
        if (sales.getIsOOCMoment()) sales.setIsOOCAnimShown(true);
        if (sales.getIsLOCMoment()) sales.setIsLOCAnimShown(true);
    }
    if (!salesVo) return TWPopupScreen::LoadContent();
    sales.OnSalePopupOpened(salesVo->tag);
    ObserveSale();
    // Has to be set before the layout loads, because CreateEntry leaves out timer labels while it
    // is false.
    showTimer = !TWSalesManager::saleTimerFontName.empty();
    const std::string layout = salesVo->GetResourcePath();
    if (!layout.empty()) LoadLayout(layout, 1);

    if (auto* info = GetLayoutObjectByName("SweepstakeInfo")) {
        info->SetVisible(salesVo->showSweepstakeInfo);
        // Kept for the touch handlers, which track presses on this object themselves.
        sweepstakeInfoButton = info;
    }
    sweepstakeInfoPressed = false;
    // Comes after the layout, since SetUpPack finds prices, rewards and buttons by their layout
    // names.
    for (int index = 0; index < tree::Count(salesVo->packs); ++index) SetUpPack(index);
    if (TWButton* close = GetButtonByName("CloseBtn")) {
        close->SetCallback({this, &TWSalePopup::CloseButtonAction});
        AddToInteractiveList(close);
    }
    TWPopupScreen::LoadContent();
    Casino().TriggerMachineEvent("TW_SALE_MANAGER_POPUP_OPEN", 0, 0);
    // The countdown goes to the label named after this sale. If the layout has none, Update skips
    // the text.
    timerLabel = GetLayoutObjectByName<velisto::VLSBMFontLabel>("Timer_" + salesVo->saleName);
    // UnloadContent resumes the other popups.
    TWPopupManager::GetInstance()->PauseAllOtherPopups();
}

// The layout carries the art of every price tier for a pack, so all tiers are hidden first and
// then the one of the sale's category is shown. For pack 0 with three categories this hides
// "tier1_price_packIndex0" up to "tier3_subscriptionText_packIndex0"; the category "tier2" then
// brings back "tier2_reward_packIndex0" and its price.
void TWSalePopup::SetUpPack(int index) {
    const std::string& category = salesVo->monetizationCategory;
    const std::string pack = Pack(index);
    SetObjectVisible("purchasedBo" + pack, false);
    const int categories = tree::Count(tree::At(salesVo->packs, index));
    for (int tier = 1; tier <= categories; ++tier) {
        for (const char* part : {"_price", "_reward", "_subscriptionText"}) {
            SetObjectVisible("tier" + std::to_string(tier) + part + pack, false);
        }
    }
    // With local prices on, the price art stays hidden and text labels take its place; otherwise
    // the art itself is shown.
    if (TWInAppManager::GetInstance()->getShowInLocalCurrency()) {
        std::string text = GetLocalPrice(index);
        if (salesVo->tag == TWSalesVO::Tag::SUBSCRIPTION) {
            // The subscription text is a template, so the price is put in where "{price}" stands.
            // The price and subscription labels both receive the result.
            text = Replaced(PopupText("SUB_POPUP_TEXT"), "{price}", GetLocalPrice(index));
        }
        AddPriceLabel(category + "_price" + pack, text, true);
        AddPriceLabel(category + "_subscriptionText" + pack, text, false);
    } else {
        SetObjectVisible(category + "_price" + pack, true);
        SetObjectVisible(category + "_subscriptionText" + pack, true);
    }
    SetObjectVisible(category + "_reward" + pack, true);
    // A pack that was already bought shows its mark and gets no callback on its buy button, so it
    // cannot be bought again from here.
    if (salesVo->PurchaseStatus(index, category)) {
        SetObjectVisible("purchasedBo" + pack, true);
    } else if (TWButton* buy = GetButtonByName("buy" + pack)) {
        buy->SetCallback({this, &TWSalePopup::BuyButtonAction});
        // BuyButtonAction receives this number and uses it as the index into the sale's packs.
        buy->setCallbackValue(velisto::VLSString::createWithInt(index));
        AddToInteractiveList(buy);
    }
}

void TWSalePopup::AddPriceLabel(const std::string& placeholderName, const std::string& text, bool isPrice) {
    auto* placeholder = GetLayoutObjectByName(placeholderName);
    // A layout need not have each placeholder, for example no subscription text for an ordinary
    // sale; the label is then left out.
    if (!placeholder) return;
    // The placeholder stays in the layout, hidden, and supplies the width, the place in the draw
    // order and the centre.
    placeholder->SetVisible(false);
    auto* label = addDisplayChild(velisto::MakeOwned<velisto::VLSBMFontLabel>(
        TWSalesManager::saleFontName, placeholder->GetWidth(), velisto::VLSFontManager::kAlignMiddle));
    // Just above its place in the draw order.
    setIndex(getIndexOfDisplayChild(placeholder) + 1, label);
    label->SetText(text);
    label->SetScaleFromCenter(TWSalesManager::priceLabelScale);
    const TWSalesManager::Colour& colour = TWSalesManager::priceLabelColor;
    // The colour is stored as 0 to 255 and the label takes 0 to 1, so 51 becomes 0.2.
    label->SetColor(colour.red / 255.f, colour.green / 255.f, colour.blue / 255.f, colour.alpha / 255.f);
    // The sale's own font settings are looked up by the placeholder's name and come after the
    // general scale and colour.
    if (fontAssetManager) fontAssetManager->ConfigureLabelWithCustomization(label, text, placeholderName);
    // The store's currency may ask for a smaller price.
    const TWLocalCurrencyVO* local = isPrice ? TWInAppManager::GetInstance()->getLocalVO() : nullptr;
    // Multiplies the scale that is in force by now rather than replacing it: 0.8 with a multiplier
    // of 0.75 gives 0.6. Subscription texts pass isPrice as false and keep their scale.
    if (local) label->SetScaleFromCenter(label->GetScaleFromCenter() * local->saleFontScaleMultipier);
    // Last, as setting the text and font places the label anew.
    label->SetCenter(placeholder->GetCenterX(), placeholder->GetCenterY());
}

velisto::VLSDrawable* TWSalePopup::CreateEntry(const velisto::LayoutEntry& entry) {
    using Popup = TWSalePopup;
    // The inner function keeps the layout name as a bare pointer, which works because the callers
    // pass string literals.
    const auto vipTier = [this](const char* layout) {
        return [this, layout](const velisto::LayoutEntry& holder) -> velisto::VLSDrawable* {
            auto view = velisto::MakeWidget<velisto::VIPStatusTierWidgetView>(
                velisto::MakeModel<velisto::VIPStatusTierWidgetModel>(layout), "VIPStatusTierWidget", -1);
            // Shifts the view left and up by a quarter of the holder's size: a holder at x 100
            // that is 80 wide puts the view at x 80.
            view->SetOrigin(holder.x - holder.w / 4, holder.y - holder.h / 4);
            return AddTouchableWidget(std::move(view));
        };
    };
    // The second holder shows the offer that the first does not.
    const auto carousel = [this](bool second) {
        return [this, second](const velisto::LayoutEntry& holder) -> velisto::VLSDrawable* {
            using velisto::GetFreeCoinsWidgetController;
            // Each holder asks for the first type anew, and the second holder derives its own type
            // from that answer.
            const velisto::FreeCoinsWidgetType first = GetFreeCoinsWidgetController::GetWidgetTypeToCarousel();
            GetFreeCoinsWidgetController* controller = GetFreeCoinsWidgetController::CreateAndAddFreeCoinsWidget(
                this, static_cast<int>(holder.x - holder.w / 4), static_cast<int>(holder.y - holder.h / 4),
                GetFreeCoinsWidgetController::FREE_COINS_WIDGET_FONT_CONFIG_FILE,
                tree::Array(whitelabel::GameData().getSheetData(GetFreeCoinsWidgetController::FREE_COINS_CONFIG_SHEET)),
                "sales_popup", second ? GetFreeCoinsWidgetController::GetWidgetTypeToCarousel2(first) : first);
            if (!controller) return nullptr;
            AddToInteractiveList(controller->GetView());
            // The list holds weak references, so an entry can turn null while the popup is open.
            // Update and UnloadContent reach the widgets through it.
            carouselControllers.emplace_back(controller);
            return nullptr;
        };
    };
    return Build(entry, {
                            {"Button", "TOSSubscriptionButton", AsButton({this, &Popup::OnTOSButtonClicked})},
                            {"Button", "InfoButton", AsButton({this, &Popup::OnInfoSubscriptionButtonClicked})},
                            {"Button", "*",
                             [this](const velisto::LayoutEntry& button) -> velisto::VLSDrawable* {
                                 // Buttons are made without a callback here; SetUpPack and
                                 // LoadContent find them later by name and attach the buy and
                                 // close actions.
                                 return addDisplayChild(button.Make<TWButton>());
                             }},
                            {"TWLabel", "*",
                             [this](const velisto::LayoutEntry& label) -> velisto::VLSDrawable* {
                                 // No timer label is made for a sale that has no timer, or while
                                 // the sales manager has no timer font.
                                 if (!salesVo || !salesVo->timer || !showTimer) return nullptr;
                                 return AddTimerLabel(label);
                             }},
                            {"Holder", "CarouselWidget", carousel(false)},
                            {"Holder", "CarouselWidget2", carousel(true)},
                            {"Holder", "VIPStatusTier", vipTier("VIPStatusTierWidget_layout_widget")},
                            {"Holder", "VIPStatusTier2", vipTier("VIPStatusTier2Widget_layout_widget")},
                        });
}

// The label starts out empty, and Update writes the remaining time into it. As with prices, the
// sale's own font settings take precedence over the general timer font.
velisto::VLSDrawable* TWSalePopup::AddTimerLabel(const velisto::LayoutEntry& entry) {
    auto* label = addDisplayChild(entry.Make<velisto::VLSBMFontLabel>());
    if (fontAssetManager) {
        fontAssetManager->ConfigureLabelWithCustomization(label, "", entry.name);
    } else {
        label->InitWithString("", TWSalesManager::saleTimerFontName, velisto::VLSFontManager::kAlignMiddle);
        label->SetScalingFactor(TWSalesManager::timerFontScale);
    }
    return label;
}

void TWSalePopup::ScreenRevealed() {
    TWPopupScreen::ScreenRevealed();
    if (!salesVo) return;
    if (const char* name = PlatformNameOf(salesVo->tag)) PlatformEvent("PopupOpen", name);
}

void TWSalePopup::Update(std::int64_t /*now*/) {
    if (velisto::VLSBMFontLabel* label = timerLabel.Get()) label->SetText(RemainingTimeString());
    // A controller may have gone, or may have no view, so both are checked on each update.
    for (const Weak<velisto::GetFreeCoinsWidgetController>& controller : carouselControllers) {
        if (controller && controller->GetView()) controller->GetView()->UpdateWidgets();
    }
}

// Whole days are split off and the rest is written as a clock. With 183845 seconds left, the 2
// days take 172800 and 11045 remain, which is 3 hours, 4 minutes and 5 seconds behind "2D:". Under
// one day the prefix is left out, and without a sale the time counts as 0.
std::string TWSalePopup::RemainingTimeString() const {
    const std::int64_t left = salesVo ? salesVo->GetRemainingTime(nullptr) : 0;
    const std::int64_t days = left / kSecondsPerDay;
    const std::string clock = velisto::VLSDate::StringWithFormat(static_cast<long>(left % kSecondsPerDay), "%T");
    return days != 0 ? std::to_string(days) + "D:" + clock : clock;
}

// Goes from the pack to the entry of the sale's category, and from its "inAppPack" name to the
// store product. If one of these is missing the price is an empty string.
std::string TWSalePopup::GetLocalPrice(int packIndex) const {
    const EngineDictionary* pack =
        salesVo ? tree::Dictionary(tree::At(salesVo->packs, packIndex), salesVo->monetizationCategory) : nullptr;
    const TWCoinPackageVO* product =
        pack ? TWInAppManager::GetInstance()->GetInAppVOWithOutPackName(tree::Text(pack, "inAppPack")) : nullptr;
    return product ? product->GetDisplayPrice() : std::string();
}

std::string TWSalePopup::AnalyticsWord() const { return salesVo ? WordsOf(salesVo->tag).word : "sales_popup"; }

// Reads the sale without a check, as TrackPurchaseInitiated does too, so callers must make sure
// that salesVo is set.
std::string TWSalePopup::PriceTag(int packIndex) const {
    return TWSalesManager::GetPriceDigits(tree::Text(salesVo->GetPackData(packIndex), "inAppPack"));
}

void TWSalePopup::TrackPurchaseInitiated(const std::string& label, const std::string& priceTag) const {
    ReportEvent("sysops", "purchase_initiated", label, "open_from_" + source, salesVo->analyticsName + priceTag,
                salesVo->eventId);
}

// Starts the purchase and reports that it was started. Success is not known here: it arrives later
// as a notification in SalePurchased, which closes the popup.
void TWSalePopup::BuyButtonAction(EngineObject* packIndex) {
    if (!salesVo) return;
    Ref<TWSalesVO> sale = salesVo;
    const int index = tree::Int(packIndex);
    TWSalesManager& sales = Sales();
    sales.Purchase(sale, index, source, nullptr);
    const std::string priceTag = PriceTag(index);
    const TagWords& words = WordsOf(sale->tag);
    if (*words.initiatedLabel) TrackPurchaseInitiated(words.initiatedLabel, priceTag);
    // Buying from a triggered subscription sale ends the coin moment that it interrupted, so
    // EndMoments finds nothing to keep for it. If both moments are set, only the OOC one ends
    // here.
    if (sale->tag == TWSalesVO::Tag::SUBSCRIPTION && sales.getIsSubscriptionSaleTriggered()) {
        if (sales.getIsOOCMoment()) {
            sales.setIsOOCMoment(false);
        } else if (sales.getIsLOCMoment()) {
            sales.setIsLOCMoment(false);
        }
    }
    const std::string word = words.word;
    // These two words belong to tags with an empty label, so no purchase is reported twice: the
    // label comes from the coin moment, and outside a moment nothing is sent.
    if (word == "sales_popup" || word == "nps_popup") {
        if (sales.getIsOOCMoment()) {
            TrackPurchaseInitiated("ooc", priceTag);
        } else if (sales.getIsLOCMoment()) {
            TrackPurchaseInitiated("loc", priceTag);
        }
    }
    const TWUserData& record = *TWGame::GetUserData();
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(
        word, "purchase", "open_from_" + source, std::to_string(record.GetPrimaryCurrency()),
        std::to_string(record.GetXp()), std::to_string(record.GetSecondaryCurrency()), TrackingTarget::All,
        sale->analyticsName + priceTag, sale->eventId);
}

// The order matters. StartNextFlow needs the sale and the moment flags, which UnloadContent clears
// or changes, so it runs before ClosePopUp. Observing stops earlier still, so that a late sale
// notice does not close the popup a second time.
void TWSalePopup::CloseButtonAction(EngineObject* /*ignored*/) {
    // UnloadContent passes this on as the outcome: closing by the button counts as no purchase.
    purchased = false;
    if (!salesVo) return ClosePopUp();
    TWSalesManager& sales = Sales();
    if (salesVo->tag == TWSalesVO::Tag::SUBSCRIPTION) sales.setSubscriptionSaleAnalyticsName("");
    // A popup opened without a source sends no close report.
    if (!source.empty()) {
        const TWUserData& record = *TWGame::GetUserData();
        TarnwickAnalyticsManager::GetInstance()->TrackGUI(
            AnalyticsWord(), "close", "open_from_" + source, std::to_string(record.GetPrimaryCurrency()),
            std::to_string(record.GetXp()), std::to_string(record.GetSecondaryCurrency()), TrackingTarget::All, "",
            salesVo->eventId);
    }
    StopObservingSale();
    sales.OnSalePopupClosed(salesVo->tag);
    StartNextFlow();
    ClosePopUp();
}

// Picks what follows a closed sale; the first rule that fits wins. A coin moment without a
// triggered subscription comes first, whatever the sale's tag: closing a SALE during an OOC moment
// sends "OOCFirstFlow" or "OOCSubsequentFlow" and not "Sales". Purchases and timeouts do not come
// through here.
void TWSalePopup::StartNextFlow() {
    TWSalesManager& sales = Sales();
    const std::string& tag = salesVo->tag;
    const bool triggered = sales.getIsSubscriptionSaleTriggered();
    if (sales.getIsOOCMoment() && !triggered) return PlatformEvent("PopupClose", FlowOfCoinMoment());
    if (sales.getIsLOCMoment() && !triggered) return PlatformEvent("PopupClose", "LOCFirstFlow");
    if (tag == TWSalesVO::Tag::LOC) return PlatformEvent("PopupClose", "LOC");
    if (tag == TWSalesVO::Tag::SALE || tag == TWSalesVO::Tag::NPS) {
        PlatformEvent("PopupClose", PlatformNameOf(tag));
        return TWGame::GetInstance()->HandleEvent("TRIGGER_SUBSCRIPTION_FLOW");
    }
    if (tag == TWSalesVO::Tag::NPS_OT) return PlatformEvent("PopupClose", "NPS_OT");
    // From here on the sale is a subscription that was itself triggered by another flow.
    if (tag != TWSalesVO::Tag::SUBSCRIPTION || !triggered) return;
    TWGame::GetInstance()->HandleEvent("TRIGGER_SALE_FLOW");
    // With an NPS sale available, the triggered flag survives only during a coin moment, and no
    // close event is sent. Without one, a coin moment keeps the flag and resumes its own flow by
    // the close event. With neither, the flag stays as it is.
    if (sales.getIsNPSAvailable()) {
        sales.setIsSubscriptionSaleTriggered(sales.getIsLOCMoment() || sales.getIsOOCMoment());
    } else if (sales.getIsOOCMoment()) {
        sales.setIsSubscriptionSaleTriggered(true);
        PlatformEvent("PopupClose", FlowOfCoinMoment());
    } else if (sales.getIsLOCMoment()) {
        sales.setIsSubscriptionSaleTriggered(true);
        PlatformEvent("PopupClose", "LOCFirstFlow");
    }
}

// Must run while salesVo is still set, as the sale's tag decides whether a moment is kept.
void TWSalePopup::EndMoments() {
    TWSalesManager& sales = Sales();
    const bool subscription = salesVo && salesVo->tag == TWSalesVO::Tag::SUBSCRIPTION;
    // A triggered subscription sale keeps the coin moment that it interrupted; any other sale ends it.
    const auto end = [&](bool moment, void (TWSalesManager::*setMoment)(bool)) {
        // With the flag on during an OOC moment, closing a subscription leaves by the return and
        // the moment stays; closing another sale clears the flag and then the moment. The flag is
        // read anew for the second moment, so it sees what the first call changed.
        if (sales.getIsSubscriptionSaleTriggered() && moment) {
            if (subscription) return sales.setIsSubscriptionSaleTriggered(true);
            sales.setIsSubscriptionSaleTriggered(false);
        }
        (sales.*setMoment)(false);
    };
    end(sales.getIsOOCMoment(), &TWSalesManager::setIsOOCMoment);
    end(sales.getIsLOCMoment(), &TWSalesManager::setIsLOCMoment);
}

void TWSalePopup::UnloadContent() {
    if (TWSideMenuManager* menu = TWGame::GetSideMenuManager()) menu->setEnableManualMode(false);
    fontAssetManager.reset();
    Ref<TWSalesVO> sale = salesVo;
    TWSalesManager& sales = Sales();
    // A carousel sale gives back its placement as it goes; other tags leave both placements alone.
    if (sale && sale->tag == TWSalesVO::Tag::LOC_CAROUSEL) sales.setLocPlacement(false);
    if (sale && sale->tag == TWSalesVO::Tag::OOC_CAROUSEL) sales.setOocPlacement(false);
    EndMoments();
    TWPopupScreen::UnloadContent();
    for (const Weak<velisto::GetFreeCoinsWidgetController>& controller : carouselControllers) {
        velisto::TWWidgetsManager::GetInstance()->RemoveController(controller.Get());
    }
    carouselControllers.clear();
    // Comes after EndMoments, so the sales manager handles the exit with the moments already
    // settled.
    if (sale) sales.ExitSaleCart(sale, source, triggerType, purchased);
    Casino().TriggerMachineEvent("TW_SALE_MANAGER_POPUP_CLOSE", purchased ? 1 : 0, 0);
    StopObservingSale();
    // The sale is released only now, after the steps above that read its tag or pass it on.
    setSalesVo(nullptr);
    TWPopupManager::GetInstance()->ResumeAllOtherPopups();
}

void TWSalePopup::SalePurchased(EngineDictionary* /*purchase*/) {
    if (salesVo && salesVo->tag == TWSalesVO::Tag::NPS)
        TWPlatformSDKManager::GetInstance()->SetUserAttributeNPSBought(true);
    // Set before closing, because UnloadContent reports the outcome from it.
    purchased = true;
    ClosePopUp();
}

void TWSalePopup::SaleTimeoutAction(EngineObject* sale) {
    // The notice is sent for any sale that is disabled, so it is compared with the one shown here;
    // a notice without a sale is ignored.
    if (!sale || sale != salesVo.Get()) return;
    ClosePopUp();
    StopObservingSale();
}

bool TWSalePopup::HandleTouchAtX(int x, int y) {
    // The base handles the touch first and its answer is returned unchanged: a press on the
    // sweepstake object is noted on the side and does not claim the touch.
    const bool handled = TWPopupScreen::HandleTouchAtX(x, y);
    velisto::VLSBasicObject* info = sweepstakeInfoButton.Get();
    if (info && info->IsVisible() && info->ContainsPoint(x, y)) sweepstakeInfoPressed = true;
    return handled;
}

bool TWSalePopup::HandleTouchMoveAtX(int x, int y) {
    const bool handled = TWPopupScreen::HandleTouchMoveAtX(x, y);
    velisto::VLSBasicObject* info = sweepstakeInfoButton.Get();
    // Sliding off the object cancels the press for good; moving back onto it does not restore it.
    if (sweepstakeInfoPressed && (!info || !info->ContainsPoint(x, y))) sweepstakeInfoPressed = false;
    return handled;
}

bool TWSalePopup::HandleTouchEndAtX(int x, int y) {
    const bool handled = TWPopupScreen::HandleTouchEndAtX(x, y);
    velisto::VLSBasicObject* info = sweepstakeInfoButton.Get();
    // The event fires on release, provided that the press began on the visible object and never
    // left it.
    if (sweepstakeInfoPressed && info && info->ContainsPoint(x, y))
        Casino().TriggerMachineEvent(kBannerTriggered, 0, 0);
    sweepstakeInfoPressed = false;
    return handled;
}

void TWSalePopup::OnTOSButtonClicked(EngineObject* /*button*/) {
    engine::Log("On Terms and services Button tapped");
    ReportPlayerAction("terms_of_service", "click", "open_from_subscription");
    // The address comes from the game's configuration; without one the tap is still reported, but
    // nothing opens.
    const std::string url = tree::Text(whitelabel::GameData().getGameConfig(), "ToSURL");
    if (!url.empty()) velisto::TWGenericUtils::OpenURL(url + "#subscription");
}

void TWSalePopup::OnInfoSubscriptionButtonClicked(EngineObject* /*button*/) {
    engine::Log("On Info subscription Button tapped");
    ReportPlayerAction("info", "click", "open_from_subscription");
    TWGame::GetInstance()->LoadPopup("SubscriptionSaleInfoPopup", true, false);
}

void TWSalePopup::TriggerLOCOOCAnimation() { OOCCarouselSurfacingView::Start(nullptr); }

} // namespace tarnwick
