#pragma once

#include <json/forwards.h>

#include <string>

namespace server {

class PlayerRecord;
struct World;

/// The row of the "subscriptionSale" sheet that sells this store pack; null when the pack is no subscription.
const Json::Value& SubscriptionOf(World& world, const std::string& packId);

/// Starts the subscription of the row today, for the player; the record is saved by the caller. Gives the
/// subscription as the daily collect reads it.
Json::Value StartSubscription(World& world, PlayerRecord& player, const Json::Value& subscription);

} // namespace server
