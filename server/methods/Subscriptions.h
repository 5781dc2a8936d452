#pragma once

#include <json/forwards.h>

#include <string>

namespace server {

class PlayerRecord;
struct World;

/// The row of the "subscriptionSale" sheet that sells this store pack; null when the pack is no subscription.
const Json::Value& SubscriptionOf(World& world, const std::string& packId);

/// Starts the subscription of the row today, for the player, at the store's price of each period; the record is saved
/// by the caller. Gives the subscription as the daily collect reads it.
Json::Value StartSubscription(World& world, PlayerRecord& player, const Json::Value& subscription, double price = 0);

/// The player cancels the subscription in the store: it runs to the end of its period and is renewed no more. The
/// record is saved by the caller. False when no subscription runs.
bool CancelSubscription(World& world, PlayerRecord& player);

} // namespace server
