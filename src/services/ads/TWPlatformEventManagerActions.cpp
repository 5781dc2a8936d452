/*
 * Carries out the action of a rule as a rewarded video, a popup or a sale. PerformAction first
 * records the action's cooldown and analytics name in the manager, then branches on "perform" and
 * "action". Tagged sales go through OpenSale, whether directly, from the subscription popup or
 * from the sale chain. PerformAction's result does not tell whether anything opened, so
 * openedCount carries that, and a caller can compare it before and after. The sale chain raises a
 * new event through TriggerEvent, so this code has to tolerate being entered again.
 */
#include "casino/CasinoAccess.h"
#include "engine/base/Log.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/ads/TWPlatformEvents.h"
#include "services/ads/VLSAdsManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/sales/SalesAccess.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"

namespace tarnwick {
namespace {

using Tag = TWSalesVO::Tag;

constexpr char kShow[] = "show";
constexpr char kSale[] = "SALE";
constexpr char kSubscriptionPopup[] = "SubscriptionPopup";

/// The player record's subscription state for this device's store: {"android": {"status": true}, ...} as JSON text.
bool SubscriptionActiveOnThisStore() {
    const TWUserData* record = TWGame::GetUserData();
    const std::string text = tree::Text(record ? record->getParameters() : nullptr, "isSubscriptionActive");
    if (text.empty()) return false;
    // The record's store names are looked up in lower case, so a device that reports "Android"
    // reads the "android" entry.
    const EngineDictionary* entry = tree::Dictionary(tree::Dictionary(velisto::VLSJSONParser::ParseData(text)),
                                                     velisto::ToLowerAscii(velisto::TWGenericUtils::GetOS()));
    // A store without an entry counts as not subscribed, like an empty record, so the sale can
    // still be offered.
    if (!entry) return false;
    engine::Log("DATA :%s", velisto::VLSJSONParser::GetJsonString(entry).c_str());
    return tree::Bool(entry, "status");
}

/// The sale's name and its first pack's price digits, as the subscription's analytics name it.
std::string SubscriptionPriceLabel() {
    const TWSalesVO* sale = Sales().GetTaggedSale(Tag::SUBSCRIPTION);
    if (!sale) return {};
    // The label joins name and digits without a separator: the name "Sub" and the digits "499"
    // give "Sub499". Without a tagged subscription sale it is empty.
    const std::string product = tree::Text(sale->GetPackData(0), "inAppPack");
    return sale->analyticsName + TWSalesManager::GetPriceDigits(product);
}

} // namespace

bool TWPlatformEventManager::PerformAction(EngineDictionary* triggerAction) {
    if (skipPendingActions) return false;
    Ref<EngineDictionary> action = triggerAction;
    // A held action takes precedence over the argument. It is not cleared here, so as long as it
    // is set, each call performs it again and ignores what was passed.
    if (actionToTrigger) {
        engine::Log("[TWPlatformEventManager] perform delayed action");
        action = actionToTrigger;
    }
    const std::string perform = tree::Text(action, "perform");
    const std::string name = tree::Text(action, "action");
    // There is one cooldown length for all rules, and the action performed last sets it.
    cooldownTime = tree::Int(action, "cooldownTime");
    // An action without its own name leaves the previous one in place, and the sales and videos
    // below are then tracked under that.
    if (tree::Has(action, "analyticsName")) eventAnalyticsName = tree::Text(action, "analyticsName");

    if (perform == kShow && name == kRewardVideoAction) {
        VLSAdsManager::GetInstance()->ShowRewardedVideoAds(eventAnalyticsName);
    } else if (perform == kShow) {
        const std::string type = tree::Text(action, "type");
        // An unknown "show" action opens nothing but still counts as performed, as an unknown
        // popup type does.
        if (name != "popup") return true;
        if (type == "DoubleUpOfferPopup_FBConnect") {
            engine::Log("[TWPlatformEventManager] Show Double up offer popup - FB connect");
        } else if (type == "DoubleUpOfferPopup_EmailConnect") {
            engine::Log("[TWPlatformEventManager] Show Double up offer popup - Email connect");
        } else if (type == kSubscriptionPopup) {
            ShowSubscriptionSalePopup();
        }
    } else if (perform == kSale) {
        if (name == Tag::SALE) {
            RunSaleChain();
        } else if (name == Tag::OOC_CAROUSEL) {
            OpenSale(Tag::OOC_CAROUSEL, oocEventAnalyticsName);
            Sales().setOocPlacement(true);
        } else if (name == Tag::LOC_CAROUSEL) {
            OpenSale(Tag::LOC_CAROUSEL, oocEventAnalyticsName);
            Sales().setLocPlacement(true);
        } else if (!name.empty()) {
            OpenSale(name, eventAnalyticsName);
        }
    }
    return true;
}

// Works out what would open before asking the sales manager, then combines that with its answer.
// With no sale for "ooc", the cart enabled and a coin cart sale present, `ready` is false but
// `cartInstead` is true, so the result is true and openedCount grows by one. With no sale for
// another tag, the result is false whatever the manager answers.
bool TWPlatformEventManager::OpenSale(const std::string& tag, const std::string& analyticsName) {
    TWSalesManager& sales = Sales();
    const TWSalesVO* sale = sales.GetTaggedSale(tag);
    // The sales manager answers true for a sale that it does not have; for "ooc" it may open the coin cart instead.
    const bool cartInstead =
        !sale && tag == Tag::OOC && sales.getEnableOOCPurchaseCart() && sales.GetPurchaseCartSale("coin");
    const bool ready = sale && sale->isAssetReady;
    // ShowSaleWithTag stands first in the condition so that it is called even when `ready` is
    // false.
    const bool opened =
        (sales.ShowSaleWithTag(tag, analyticsName, kSaleTriggeredByRule, false) && ready) || cartInstead;
    if (opened) ++openedCount;
    return opened;
}

void TWPlatformEventManager::ShowSubscriptionSalePopup() {
    engine::Log("[TWPlatformEventManager] Show Subscription sale popup");
    if (SubscriptionActiveOnThisStore()) return;
    // Tracking, the triggered mark and the trigger count below are for a sale that really opened;
    // otherwise the rule's count is not used up here.
    if (!OpenSale(Tag::SUBSCRIPTION, eventAnalyticsName)) return;
    TWSalesManager& sales = Sales();
    sales.setSubscriptionSaleAnalyticsName(eventAnalyticsName);
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(
        "subscription_placement", "sale", eventAnalyticsName, std::to_string(whitelabel::Casino().GetPrimaryCurrency()),
        std::to_string(whitelabel::Casino().GetXP()), "", TrackingTarget::All, SubscriptionPriceLabel(), "");
    sales.setIsSubscriptionSaleTriggered(true);
    UpdateCurrentEventTriggerCount();
}

// Tries the offers in a fixed order and stops at the first that applies: a subscription rule, the
// NPS sale, the running sale, then a coin-moment sale or the coin cart.
void TWPlatformEventManager::RunSaleChain() {
    TWSalesManager& sales = Sales();
    // A subscription rule that answers with this chain again would never end.
    if (!insideSubscriptionStep && sales.GetTaggedSaleActiveStatus(Tag::SUBSCRIPTION) &&
        !whitelabel::PlayerService().GetSubscriptionActive()) {
        insideSubscriptionStep = true;
        // The subscription goes back through the rules instead of opening directly, so its own
        // rule decides. If no rule answers, the chain goes on below.
        const bool performed = TriggerEvent(TWPlatformEvents::PopupName::SUBSCRIPTION,
                                            TWPlatformEvents::EventType::OOC_LOC_MOMENT, false, false, false);
        insideSubscriptionStep = false;
        if (performed) {
            sales.setIsSubscriptionSaleTriggered(true);
            return;
        }
    }
    if (sales.GetTaggedSaleActiveStatus(Tag::NPS)) {
        OpenSale(Tag::NPS, oocEventAnalyticsName);
    } else if (sales.GetTaggedSaleActiveStatus(Tag::SALE)) {
        OpenSale(Tag::SALE, oocEventAnalyticsName);
    } else if (sales.getSaleCartType().empty()) {
        // Without a cart type the moment picks the tag. The low-on-coins flag is tested first, so
        // if both flags are set, the LOC sale is the one tried.
        if (sales.getIsLOCMoment()) {
            OpenSale(Tag::LOC, oocEventAnalyticsName);
        } else if (sales.getIsOOCMoment()) {
            OpenSale(Tag::OOC, oocEventAnalyticsName);
        } else {
            // Outside both coin moments the sale is tracked under the action's name, since
            // oocEventAnalyticsName belongs to the last coin moment.
            OpenSale(Tag::SALE, eventAnalyticsName);
        }
    } else if (sales.ShowPurchaseCart("coin", false, oocEventAnalyticsName, kSaleTriggeredByRule, false)) {
        // The cart bypasses OpenSale, so it has to be counted here.
        ++openedCount;
    }
}

} // namespace tarnwick
