/*
 * Decides which sale or purchase cart is shown, opens it and records that it was seen.
 * ShowSaleWithTag looks up a sale by tag, applies the tag's row for names and screen cover, and
 * can fall back to ShowPurchaseCart when the tag has no sale. Opening a sale also pushes packs of
 * the plain sale into its cart, where their flag later tells the purchase code which sale to
 * count. The exit methods may open a follow-up and then send the tracked events. The tagged sales,
 * the cart sales and the weakly tied cart loader are shared by these steps.
 */
#include "casino/CasinoAccess.h"
#include "core/FeatureDelegates.h"
#include "core/TWGameDelegate.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/sales/TWSaleEvent.h"
#include "store/sales/TWSalePopup.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "store/screens/PurchaseDisabledPopup.h"

#include <string_view>

namespace tarnwick {
namespace {

using whitelabel::GameData;
using whitelabel::GameDelegate;

constexpr char kPromoWidget[] = "promo_widget";

// AsRequested follows the caller's wish. The other two override it both ways: OutsideMachines
// covers the screen exactly when no machine is active, even if the caller asked for the opposite.
enum class Overlay { AsRequested, Always, OutsideMachines };

/// How each tag is named in analytics and to the purchase-disabled popup, and when it covers the screen.
struct TagRow {
    std::string_view tag;
    const char* screen;
    const char* source;
    Overlay overlay;
};

constexpr TagRow kTags[] = {
    {TWSalesVO::Tag::NPS_OT, "nps_popup", "nps", Overlay::AsRequested},
    {TWSalesVO::Tag::NPS, "nps_popup", "nps", Overlay::AsRequested},
    {TWSalesVO::Tag::OOC, "ooc", "ooc", Overlay::Always},
    {TWSalesVO::Tag::OOC_CAROUSEL, "ooc_carousel", "ooc", Overlay::OutsideMachines},
    {TWSalesVO::Tag::LOC_CAROUSEL, "loc_carousel", "loc", Overlay::OutsideMachines},
    {TWSalesVO::Tag::LOC, "loc", "loc", Overlay::AsRequested},
    {TWSalesVO::Tag::OOE, "ooe", "ooe", Overlay::Always},
    {TWSalesVO::Tag::LOE, "loe", "ooe", Overlay::Always},
    {TWSalesVO::Tag::SUBSCRIPTION, "subscription_sale", "sale", Overlay::AsRequested},
};
// Used for tags without a row of their own, the plain sale among them.
constexpr TagRow kOtherTags = {"", "sales_popup", "sale", Overlay::AsRequested};

// The reference points into constant tables, so callers may keep it. Tags are compared whole, so
// the order of the rows does not matter.
const TagRow& RowOfTag(const std::string& tag) {
    for (const TagRow& row : kTags) {
        if (row.tag == tag) return row;
    }
    return kOtherTags;
}

// For example, OOC with requested false still gives true, while OOC_CAROUSEL with requested true
// gives false as long as a machine is active.
bool Covers(Overlay rule, bool requested) {
    switch (rule) {
    case Overlay::Always: return true;
    case Overlay::OutsideMachines: return GameDelegate().getActiveMachine() == nullptr;
    case Overlay::AsRequested: break;
    }
    return requested;
}

// Carries to a popup loaded by name what TWSalePopup receives through its constructor.
EngineDictionary* PopupParameters(TWSalesVO* sale, int triggerType, const std::string& initiatedFrom) {
    EngineDictionary* parameters = EngineDictionary::Create();
    parameters->Set("salevo", sale);
    parameters->Set("triggerType", velisto::VLSString::createWithInt(triggerType));
    parameters->Set("initiatedFrom", velisto::VLSString::createWithString(initiatedFrom));
    return parameters;
}

// A sale can run before its assets are there, so both are asked. Null gives false.
bool IsAvailableAndReady(TWSalesVO* sale) { return sale && sale->CheckForAvailablity() && sale->isAssetReady; }

} // namespace

TWSalesVO* TWSalesManager::GetTaggedSale(const std::string& tag) const {
    return tree::Object<TWSalesVO>(taggedSales, tag);
}

TWSalesVO* TWSalesManager::GetPurchaseCartSale(const std::string& cartType) const {
    return tree::Object<TWSalesVO>(purchaseCartSales, cartType);
}

bool TWSalesManager::GetTaggedSaleActiveStatus(const std::string& tag) {
    return IsAvailableAndReady(GetTaggedSale(tag));
}

TWSalesVO* TWSalesManager::GetActiveSale() {
    // The first candidate that runs decides, ready or not; the plain "sale" is not asked whether it runs.
    for (const char* tag : {TWSalesVO::Tag::NPS_OT, TWSalesVO::Tag::NPS}) {
        TWSalesVO* sale = GetTaggedSale(tag);
        // If NPS_OT runs but its assets are not ready, the result is null, even when NPS and the
        // plain sale could both be shown.
        if (sale && sale->CheckForAvailablity()) return sale->isAssetReady ? sale : nullptr;
    }
    TWSalesVO* sale = GetTaggedSale(TWSalesVO::Tag::SALE);
    return sale && sale->isAssetReady ? sale : nullptr;
}

void TWSalesManager::TrackOpening(const std::string& screen, int triggerType, const std::string& initiatedFrom,
                                  const TWSalesVO& sale, bool openAction) {
    if (initiatedFrom.empty()) return;
    // A rule trigger is reported as "trigger" whatever openAction says. Other openings are
    // reported as "open" only if the caller counts them as such; the rest go untracked.
    const char* action = triggerType == kSaleTriggeredByRule ? "trigger" : openAction ? "open" : nullptr;
    if (!action) return;
    const TWUserData& record = *TWGame::GetUserData();
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(
        screen, action, "open_from_" + initiatedFrom, std::to_string(record.GetPrimaryCurrency()),
        std::to_string(record.GetXp()), std::to_string(record.GetSecondaryCurrency()), TrackingTarget::All, "",
        sale.eventId);
}

// Returns false when the sale's assets are not ready or when a tap meets disabled purchases. True
// does not prove that a popup opened: it is also the answer for a tag without a sale, whether or
// not a cart took its place.
bool TWSalesManager::ShowSaleWithTag(const std::string& tag, const std::string& initiatedFrom, int triggerType,
                                     bool overlay) {
    openedFromPromoWidget = initiatedFrom == kPromoWidget;
    Ref<TWSalesVO> sale = GetTaggedSale(tag);
    if (!sale) {
        // With the OOC cart enabled, a missing OOC sale is replaced by the coin cart and a missing
        // OOE sale by the energy cart. Other tags have no replacement.
        if (enableOOCPurchaseCart && tag == TWSalesVO::Tag::OOC) {
            ShowPurchaseCart("coin", false, initiatedFrom, triggerType, true);
        } else if (enableOOCPurchaseCart && tag == TWSalesVO::Tag::OOE) {
            ShowPurchaseCart("energy", false, initiatedFrom, triggerType, true);
        }
        return true;
    }
    if (!sale->isAssetReady) return false;

    const TagRow& row = RowOfTag(tag);
    overlay = Covers(row.overlay, overlay);
    // The flag turns true only when the reply arrives, so another showing before then, or after a
    // failed call, sends the status again.
    if (tag == TWSalesVO::Tag::NPS_OT && !npsotStatusSent) {
        velisto::JSONRPCClient::CallServerMethodWithParams(Callback(this, &TWSalesManager::NPSOTStatusReceived),
                                                           Callback(this, &TWSalesManager::NPSOTStatusRequestFailed),
                                                           "User.updateNpsotStatus", {whitelabel::PlayerKey()});
    }
    // Only a tap is answered with the disabled popup. Sales opened by a rule, the queue or a
    // follow-up go on and are shown.
    if (!GameData().isPurchaseEnabled() && triggerType == kSaleTriggeredByTap) {
        TWGame::GetInstance()->LoadPopup(sunnyCove::PurchaseDisabledPopup::Create(row.source), true, true);
        return false;
    }
    // Overrides the tag's row: OOC_CAROUSEL inside a machine gets false from Covers, but a tap
    // with a named origin makes it true again.
    if (!initiatedFrom.empty() && (triggerType == kSaleTriggeredByTap || triggerType == kSaleTriggeredByQueue)) {
        overlay = true;
    }
    TrackOpening(row.screen, triggerType, initiatedFrom, *sale,
                 triggerType == kSaleTriggeredByTap || triggerType == kSaleTriggeredByQueue);

    // Version "v1" has its own popup class; other versions are loaded by name and get their data
    // as parameters.
    if (sale->saleVersion == "v1") {
        Ref<TWSalePopup> popup = MakeRef<TWSalePopup>(sale, triggerType, initiatedFrom);
        TWGame::GetInstance()->LoadPopup(popup, overlay, true);
    } else {
        TWGame::GetInstance()->LoadPopup("SalePopup", overlay, true, PopupParameters(sale, triggerType, initiatedFrom));
    }
    sale->SetOpenTimer();
    PushSaleToCart();
    eventTracker->TrackImpression(sale->analyticsName, sale->saleId, sale->eventId, sale->monetizationCategory);
    // Saving comes last, once the open timer is set, the packs are pushed and the impression is
    // tracked.
    SaveLocal();
    return true;
}

bool TWSalesManager::ShowPurchaseCart(const std::string& cartType, bool asScreen, const std::string& initiatedFrom,
                                      int triggerType, bool isOOC) {
    openedFromPromoWidget = initiatedFrom == kPromoWidget;
    const std::string screen = std::string("purchase_cart") + (isOOC ? "_ooc" : "");
    // Both saves run before the checks, so the player's data is saved even if no cart opens.
    whitelabel::PlayerService().SaveOffsetUserData();
    whitelabel::PlayerService().SaveModifiedUserData();
    TWPurchaseCartLoader* loader = cartLoader.Get();
    if (!loader) return false;
    // Unlike in ShowSaleWithTag, disabled purchases stop the cart for each trigger type, not just
    // for a tap.
    if (!GameData().isPurchaseEnabled()) {
        loader->LoadCartDisabledPopup(initiatedFrom);
        return false;
    }
    Ref<TWSalesVO> cart = GetPurchaseCartSale(cartType);
    if (!cart) return false;
    // Only a tap counts as an open action here; a cart opened by the queue is not tracked as
    // opened, while a sale popup is.
    TrackOpening(screen, triggerType, initiatedFrom, *cart, triggerType == kSaleTriggeredByTap);
    // Set on each opening, true or false, because the same cart sale serves both kinds and would
    // otherwise keep the value of its last showing. Purchase passes this flag on from the sale it
    // counts.
    cart->setIsShowingOOCPurchaseCart(isOOC);
    if (cart->saleVersion == "v1") {
        if (loader->LoadSaleCart(cart, initiatedFrom, asScreen)) cart->SetOpenTimer();
    } else {
        TWGame::GetInstance()->LoadPopup("CartPopup", true, true, PopupParameters(cart, triggerType, initiatedFrom));
    }
    eventTracker->TrackImpression(cart->analyticsName, cart->saleId, cart->eventId, cart->monetizationCategory);
    SaveLocal();
    return true;
}

// A sale closed without a purchase leads to at most one follow-up; after a purchase, or with no
// sale, only the events are sent.
void TWSalesManager::ExitSaleCart(TWSalesVO* sale, const std::string& initiatedFrom, int triggerType, bool purchased) {
    Ref<TWSalesVO> closed = sale;
    // Read before a follow-up opens, so the comparison below uses the sale that was active at
    // closing.
    TWSalesVO* active = GetActiveSale();
    if (!purchased && closed) {
        TWSalesVO* oneTime = GetTaggedSale(TWSalesVO::Tag::NPS_OT);
        // The one-time offer follows a closed NPS sale only if it has never been opened, which
        // openedAt 0 stands for. Otherwise an NPS sale can still take the cart branch below.
        if (closed->tag == TWSalesVO::Tag::NPS && oneTime && oneTime->openedAt == 0) {
            ShowSaleWithTag(TWSalesVO::Tag::NPS_OT, initiatedFrom, kSaleTriggeredAsFollowUp, false);
        } else if (closed == active && triggerType == kSaleTriggeredByTap) {
            // Needs the closed sale to be the active one and to have been opened by a tap, so
            // sales that came up by themselves do not lead on to the cart.
            ShowPurchaseCart(defaultCartType, false, initiatedFrom, kSaleTriggeredByTap, false);
        }
    }
    TrackEvents();
}

void TWSalesManager::ExitPurchaseCart(TWSalesVO* /*sale*/, const std::string& /*initiatedFrom*/) { TrackEvents(); }

void TWSalesManager::TrackEvents() { eventTracker->TrackQueue(); }

void TWSalesManager::OnSalePopupOpened(const std::string& tag) {
    if (TWPurchaseCartLoader* loader = cartLoader.Get()) loader->OnSalePopupOpened(tag);
}

void TWSalesManager::OnSalePopupClosed(const std::string& tag) {
    if (TWPurchaseCartLoader* loader = cartLoader.Get()) loader->OnSalePopupClosed(tag);
}

// Positions for the sale's category map its packs to cart places. With positions 2 and 0, sale
// pack 0 goes into cart pack 2 and sale pack 1 into cart pack 0, each under the category's key.
void TWSalesManager::PushSaleToCart() {
    TWSalesVO* sale = GetTaggedSale(TWSalesVO::Tag::SALE);
    TWSalesVO* cart = sale ? GetPurchaseCartSale(sale->pushToCart) : nullptr;
    if (!cart) return;
    const std::string& category = sale->monetizationCategory;
    EngineArray* positions = tree::Array(salesCartIndex, category);
    for (int i = 0; i < tree::Count(positions); ++i) {
        const EngineObject* position = tree::At(positions, i);
        // A missing position ends the loop, whereas a missing pack only skips its own turn.
        if (!position) break;
        EngineDictionary* salePack = tree::Dictionary(tree::At(sale->packs, i), category);
        EngineDictionary* cartElement = tree::Dictionary(tree::At(cart->packs, tree::Int(position)));
        // Positions or packs that the server did not send are passed over.
        if (!salePack || !cartElement) continue;
        // Set before the pack goes into the cart, so the cart's entry carries the mark by which
        // SaleOfPack finds the tagged sale.
        salePack->Set("salePushed", velisto::VLSString::createWithBool(true));
        cartElement->Set(category, salePack);
    }
}

// Any answer counts as the server's acknowledgement, whatever it holds; only a failed call is reported again.
void TWSalesManager::NPSOTStatusReceived(EngineDictionary* /*reply*/) { npsotStatusSent = true; }

void TWSalesManager::OnPurchaseCartClosed() {
    std::string popup = "PurchaseCart";
    // The OOC moment is asked first and each moment is cleared once named. If both are set, this
    // closing reports the OOC flow and the LOC moment is left for a later one.
    if (oocMoment) {
        popup = subsequentOOCFlowEnabled ? "OOCSubsequentFlow" : "OOCFirstFlow";
        oocMoment = false;
    } else if (locMoment) {
        popup = "LOCFirstFlow";
        locMoment = false;
    }
    TWPlatformEventManager::GetInstance()->TriggerEvent("PopupClose", popup, false, false, false);
}

// Null is accepted: the popup notices are then dropped and ShowPurchaseCart returns false.
void TWSalesManager::SetPurchaseCartLoaderDelegate(TWPurchaseCartLoader* loader) { cartLoader = loader; }
void TWSalesManager::SetCartDelegate(TWCartDelegate* delegate) { cartDelegate = delegate; }
void TWSalesManager::RemoveCartDelegate() { cartDelegate = nullptr; }

} // namespace tarnwick
