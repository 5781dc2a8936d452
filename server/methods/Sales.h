#pragma once

#include <json/forwards.h>

namespace server {

struct RpcCall;

/// Whether the first parameter of "TimeEventData.getEvents" names a type of limited-time events.
bool AsksForLimitedTimeEvents(const RpcCall& call);

/// The reply of "TimeEventData.getEvents" for one type of limited-time events: those of "data/sales.json".
Json::Value LimitedTimeEvents(const RpcCall& call);

} // namespace server
