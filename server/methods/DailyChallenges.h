#pragma once

#include "server/Registry.h"

namespace server {

/// The reply of "TimeEventData.getEvents" when its first parameter asks for the daily challenges.
Json::Value DailyChallengeEvents(const RpcCall& call);

/// Whether the first parameter of "TimeEventData.getEvents" asks for the daily challenges.
bool AsksForDailyChallenges(const RpcCall& call);

} // namespace server
