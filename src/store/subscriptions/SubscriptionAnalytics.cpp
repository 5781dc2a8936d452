/*
 * Joins the tagged sale's analytics name to the price digits of its first pack to make the event
 * label; without such a sale both strings stay empty.
 */
#include "store/subscriptions/SubscriptionAnalytics.h"

#include "foundation/TreeReaders.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"

namespace tarnwick {

SubscriptionSaleLabel SubscriptionSaleLabel::Current() {
    const TWSalesVO* sale = TWSalesManager::GetInstance()->GetTaggedSale("subscription");
    if (!sale) return {};
    const std::string product = tree::Text(sale->GetPackData(0), "inAppPack");
    return {sale->analyticsName + TWSalesManager::GetPriceDigits(product), sale->eventId};
}

} // namespace tarnwick
