#pragma once

#include <json/forwards.h>

#include <string>

namespace server {

struct RpcCall;
struct World;

/// The reply of "TimeEventData.getEvents" when its first parameter asks for the daily challenges.
Json::Value DailyChallengeEvents(const RpcCall& call);

/// Whether the first parameter of "TimeEventData.getEvents" asks for the daily challenges.
bool AsksForDailyChallenges(const RpcCall& call);

/// Brings the player's day to where play would have brought it when the quest of today's plan is done: each objective
/// of the quest counted to its target and waiting to be collected, and the challenges revealed, as they are before
/// anything counts. The game reads it with the record, at its next start. False for a quest that today's plan or the
/// sheets lack.
bool CompleteDailyChallenge(World& world, const std::string& player, const std::string& quest);

} // namespace server
