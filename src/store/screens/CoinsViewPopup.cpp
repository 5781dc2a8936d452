/*
 * Builds the popup frame around a cart sale and the coin store that extends it. Loading goes from
 * the outside in: the store checks pending transactions, the frame reads the VIP tier and loads
 * its layout, then the store loads its own layout on top. Layout files come from the sale's asset
 * pack where it has them, and from the packaged ones otherwise. The sale widget is a model, view
 * and controller that the frame wires together and takes apart on unload. Notifications about
 * refreshed sales or a finished purchase close the popup, and flags record which observers are
 * registered.
 */
#include "store/screens/CoinsViewPopup.h"

#include "casino/CasinoAccess.h"
#include "casino/app/SunnyCoveUtils.h"
#include "core/TWPlatformSDKManager.h"
#include "data/config/VIPGameDataVO.h"
#include "display/text/TWBMFontLabel.h"
#include "engine/base/Log.h"
#include "features/vip/TWVIPManager.h"
#include "features/vip/VIPPopups.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/purchases/TWInAppEvents.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "store/screens/PurchaseCartSaleView.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWWidgetsManager.h"

#include <cctype>
#include <cstdio>

using namespace tarnwick;
using whitelabel::GameDelegate;

namespace sunnyCove {
namespace {

constexpr const char* kFrameLayout = "PurchaseCartPopup";
constexpr const char* kStoreLayout = "CoinsViewPopup";
constexpr const char* kVipFont = "SourceSansRegPink_100";

} // namespace

// The frame.

PurchaseCartBase::~PurchaseCartBase() {
    // Covers a popup destroyed without UnloadContent, which clears the flag after it has stopped
    // observing.
    if (observing) velisto::StopObserving(TWSalesManager::TWSalesManagerRefreshSalePopup, this);
}

void PurchaseCartBase::setSaleVO(TWSalesVO* sale) {
    if (sale != saleVO.Get()) saleVO = sale;
}

// The sale's path comes back without its device suffix, just like the plain group name, so a
// caller can treat both alike. Without a sale the group name is used as it is.
std::string PurchaseCartBase::LayoutFor(const std::string& group) const {
    const std::string path = saleVO ? saleVO->GetResourcePathForFileGroup(group) : std::string();
    return path.empty() ? group : path;
}

std::string PurchaseCartBase::WidgetLayoutFor(const std::string& group) const {
    // A widget's layout keeps its own coordinates on every phone: the widget's origin is placed already.
    return LayoutFor(group) + kWidgetLayoutMark;
}

void PurchaseCartBase::LoadContent() {
    TWPlatformEventManager::GetInstance()->TriggerEvent("PopupOpen", "PurchaseCart", false, false, false);
    TWVIPManager* vip = TWVIPManager::GetInstance();
    // The tier and the percentage have to be known before the layouts load, because CoinsViewPopup
    // picks its VIP entries by them. The record holds a fraction: 0.25 becomes 25 percent.
    vipTier = vip->GetCurrentVIPTier();
    const VIPGameDataVO* record = vip->GetTier(vipTier);
    // A tier that has no record gives no extra.
    vipCoinPercent = record ? static_cast<int>(record->additionalCoinsOnPurchase * 100.0f) : 0;
    SCCPopupScreen::LoadContent();
    LoadLayout(LayoutFor(kFrameLayout), 1);
    ArrangeLayoutObjects();
    velisto::Observe(TWSalesManager::TWSalesManagerRefreshSalePopup, this, &PurchaseCartBase::RefreshRequested);
    observing = true;
}

// Not virtual: CoinsViewPopup has a private method of the same name, and each class runs its own
// after its own layout has loaded, when the objects it looks up exist.
void PurchaseCartBase::ArrangeLayoutObjects() {
    if (TWButton* close = BindSmallButton("CloseBtn", {this, &PurchaseCartBase::HandleBackButton})) {
        closeButton = close;
    }
    if (auto* hostess = GetLayoutObjectByName("Hostess")) hostess->SetScaleFromCenter(0.85f);
}

// Works without a sale too: the reward list is then empty and the model gets a null sale. The
// result is null when the popup does not take the view.
velisto::PurchaseCartSaleController* PurchaseCartBase::AddSaleWidget(const velisto::LayoutEntry& holder,
                                                                     const std::string& layoutGroup,
                                                                     const std::string& fontGroup,
                                                                     const std::string& controllerName,
                                                                     bool divideValuesBy24) {
    TWSalesVO* sale = saleVO.Get();
    // Passed on with each pack id, so the reward points can depend on whether the player has
    // bought before.
    const bool firstPurchase = whitelabel::PlayerRecord().monetizationCount <= 0;
    std::vector<int> rewardPoints;
    for (const std::string& packId : sale ? sale->GetPackIds() : std::vector<std::string>()) {
        engine::Log("Pack Id : %s", packId.c_str());
        rewardPoints.push_back(TWVIPManager::GetInstance()->GetPurchaseRewardsForPack(packId, firstPurchase).second);
    }
    auto model = std::make_unique<velisto::PurchaseCartSaleModel>(sale, std::move(rewardPoints), std::vector<int>());
    model->AddLayout(WidgetLayoutFor(layoutGroup), 1);
    auto view = velisto::MakeOwned<velisto::PurchaseCartSaleView>(
        LayoutFor(fontGroup), layoutGroup, GameDelegate().getActiveScreenName(), divideValuesBy24);
    // The controller gets plain pointers to the model and the view, so it is built while both are
    // still owned here. The model then moves into the view and the view into the popup, which
    // leaves the objects at the same addresses.
    auto controller = std::make_unique<velisto::PurchaseCartSaleController>(model.get(), view.get(), controllerName);
    saleWidgetController =
        velisto::TWWidgetsManager::GetInstance()->AddController(std::move(controller), controllerName, false);
    view->initWithModel(std::move(model));
    // The origin lies a quarter of the holder's size before its position: x 200 and width 80 give
    // 180. The cast cuts fractions.
    view->SetOrigin(static_cast<int>(holder.x - holder.w / 4), static_cast<int>(holder.y - holder.h / 4));
    return AddTouchableWidget(std::move(view)) ? saleWidgetController.Get() : nullptr;
}

void PurchaseCartBase::UnloadContent() {
    if (observing) velisto::StopObserving(TWSalesManager::TWSalesManagerRefreshSalePopup, this);
    observing = false;
    // The controller keeps plain pointers into the view, so it leaves the manager before the base
    // class unloads the screen. The weak reference is empty if the controller is gone already, and
    // nothing is removed then.
    if (saleWidgetController) velisto::TWWidgetsManager::GetInstance()->RemoveController(saleWidgetController.Get());
    saleWidgetController = nullptr;
    SCCPopupScreen::UnloadContent();
}

void PurchaseCartBase::HandleBackButton() {
    TWPlatformSDKManager::GetInstance()->LogCustomEvent("purchase_cart_close");
    TWPopupScreen::HandleBackButton();
    // Reported even when the key was ignored, so that the cart's close is always counted.
    whitelabel::TrackGUIAction(TarnwickAnalyticsManager::purchase_cart, TarnwickAnalyticsManager::close,
                               "open_from_" + GameDelegate().getActiveScreenName(),
                               saleVO ? saleVO->saleId : std::string());
    TWSalesManager::GetInstance()->OnPurchaseCartClosed();
}

// Picks the largest unit that fits and shows about three digits: two decimals below 10 units, one
// below 100, none from there on. 12,345,678 has 12 whole millions, so it is divided by 100,000 to
// 123 and becomes "12.3M"; 999,999 becomes "999K".
std::string PurchaseCartBase::FormatNumberWithSuffix(long long value, long long threshold) {
    if (value < threshold) return velisto::VLSUtils::FormatNumberWithComma(value);
    static constexpr struct {
        char letter;
        long long unit;
    } kSuffixes[] = {
        {'Q', 1000000000000000LL}, {'T', 1000000000000LL}, {'B', 1000000000LL}, {'M', 1000000LL}, {'K', 1000LL}};
    for (const auto& suffix : kSuffixes) {
        if (suffix.unit > value) continue;
        const long long whole = value / suffix.unit;
        const long long rest = value % suffix.unit;
        int decimals = 2;
        if (rest == 0 || whole >= 100) {
            decimals = 0;
        } else if (whole >= 10) {
            decimals = 1;
        }
        long long number = value / (decimals == 0 ? suffix.unit : decimals == 1 ? suffix.unit / 10 : suffix.unit / 100);
        // The decimals, last first, without the zeros at the end.
        std::string digits;
        for (int step = 0; step < decimals; ++step) {
            const int digit = static_cast<int>(number % 10);
            number /= 10;
            // A zero is dropped only while no later decimal has been kept: 1,500,000 gives 150 and
            // "1.5M", 1,050,000 gives 105 and "1.05M", and 1,001,000 gives 100 and plain "1M".
            if (digit != 0 || !digits.empty()) digits.insert(digits.begin(), static_cast<char>('0' + digit));
        }
        char head[32];
        std::snprintf(head, sizeof head, "%lld", number);
        return std::string(head) + (digits.empty() ? "" : "." + digits) + suffix.letter;
    }
    // Reached when the threshold is below 1000 and the value lies between the two, such as 950
    // with a threshold of 500.
    char plain[32];
    std::snprintf(plain, sizeof plain, "%lld", value);
    return plain;
}

// The coin store.

Ref<TWPopupScreen> CoinsViewPopup::Create(TWSalesVO* sale, bool isPopup) {
    // The popup flag is handed on as the constructor's applyTween.
    return MakeRef<CoinsViewPopup>(sale, isPopup);
}

CoinsViewPopup::CoinsViewPopup(TWSalesVO* sale, bool applyTween) : PurchaseCartBase(applyTween) { setSaleVO(sale); }

CoinsViewPopup::~CoinsViewPopup() {
    if (observingPurchases) velisto::StopObserving(TWInAppEvents::NormalPurchaseSuccess, this);
    setSaleVO(nullptr);
}

void CoinsViewPopup::LoadContent() {
    // Comes before the store is built and before its purchase observer is registered.
    TWInAppManager::GetInstance()->ValidatePendingTransaction();
    PurchaseCartBase::LoadContent();
    LoadLayout(LayoutFor(kStoreLayout), 1);
    ArrangeLayoutObjects();
    velisto::Observe(TWInAppEvents::NormalPurchaseSuccess, this, &CoinsViewPopup::OnCoinPackPurchaseSuccess);
    observingPurchases = true;
}

velisto::VLSDrawable* CoinsViewPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Cataboom" && whitelabel::GameData().GetConfig().cataboomStatus) return AddSprite(entry);
    if (entry.type == "Fnf" && SunnyCoveUtils::GetInstance()->getFriendsFamilyEnabled()) return AddSprite(entry);
    // There is no return here: the widget is added to the popup by AddSaleWidget, and the holder
    // entry itself goes on to the base class like a plain one.
    if (entry.Is("Holder", "PurchaseCartSale")) {
        AddSaleWidget(entry, velisto::PurchaseCartSaleModel::COIN_CART_LAYOUT,
                      velisto::PurchaseCartSaleModel::COIN_CART_FONT_CONFIG, "PurchaseCartSaleController", false);
    }
    if (velisto::VLSDrawable* vip = VIPAssetConfig(entry)) return vip;
    if (entry.type == "Animation") return AddSprite(entry);
    return PurchaseCartBase::CreateEntry(entry);
}

// Null does not end the matter for an entry: CreateEntry goes on with its remaining cases and
// finally the base class.
velisto::VLSDrawable* CoinsViewPopup::VIPAssetConfig(const velisto::LayoutEntry& entry) {
    if (vipTier == 0 || entry.type != "Vip") return nullptr;
    const std::string& name = entry.name;
    if (name == "VipTag" || name == "Status") return AddSprite(entry);
    if (name == "VipBonusLabel") {
        auto* label = AddObject<velisto::TWBMFontLabel>(entry);
        label->InitWithString(std::to_string(vipCoinPercent) + "% ", kVipFont, engine::kAlignRight);
        label->SetScaleFromCenter(0.3f);
        return label;
    }
    if (name.find("VipTier") == std::string::npos && name.find("VipMedal") == std::string::npos) return nullptr;
    // Only the last character names the tier: "VipMedal13" is tier 3's.
    const char last = name.back();
    // A name without a digit at the end counts as tier 0, which matches nobody here because
    // players of tier 0 have returned above. The cast is needed since isdigit is undefined for
    // negative char values.
    const int tier = std::isdigit(static_cast<unsigned char>(last)) ? last - '0' : 0;
    engine::Log("Asset Index : %d", tier);
    return tier == vipTier ? AddSprite(entry) : nullptr;
}

void CoinsViewPopup::ArrangeLayoutObjects() {
    BindButton("Benefits", {this, &CoinsViewPopup::BenifitsBtnClicked});
    // The numbers in the names run against the tier: text 1 is for players without a VIP tier and
    // text 0 for those with one. "VIPClub" is hidden for VIP players and otherwise stays as the
    // layout has it.
    SetObjectVisible("VipInfoText1", vipTier == 0);
    SetObjectVisible("VipInfoText0", vipTier != 0);
    if (vipTier != 0) SetObjectVisible("VIPClub", false);
    if (TWButton* close = GetButtonByName("CloseBtn")) {
        close->SetTouchExtraOffsetX(2.0f);
        close->SetTouchExtraOffsetY(2.0f);
    }
}

void CoinsViewPopup::BenifitsBtnClicked() {
    TWPopupManager::GetInstance()->AddPopup(MakeRef<VIPBenefitsPopup>(), true);
    // The event carries the player's currency and experience as text, read at the moment of the
    // click.
    const TWUserData& player = *whitelabel::PlayerService().getTWUserObject();
    TarnwickAnalyticsManager::GetInstance()->TrackAnalyticsEvent(
        "player_action", "vip_benefit_button", "click", "", "", "", std::to_string(player.GetPrimaryCurrency()),
        std::to_string(player.GetXp()), "", TrackingTarget::All);
}

void CoinsViewPopup::UnloadContent() {
    // The store's own observer goes first, then the frame takes down the widget and its own
    // observer. Clearing the flag keeps the destructor from repeating the call.
    if (observingPurchases) velisto::StopObserving(TWInAppEvents::NormalPurchaseSuccess, this);
    observingPurchases = false;
    PurchaseCartBase::UnloadContent();
}

} // namespace sunnyCove
