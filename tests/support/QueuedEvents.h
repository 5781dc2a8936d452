#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace test {

/// Gives the analytics facade its tracker but no session, so that events are queued and never sent.
void QueueAnalyticsEvents();

/// The events in the tracker's queue file, oldest first.
std::vector<Json::Value> QueuedEventRecords();
/// The same as "category/action/label/value1/value2/value3/coins/xp/other".
std::vector<std::string> QueuedEvents();

/// Fails the test when the text is not JSON.
Json::Value ParseJson(const std::string& text);

} // namespace test
