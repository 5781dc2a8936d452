/*
 * Fetches the marketing events from the server and works out how long each still runs. A
 * successful reply leaves a private copy of the event list together with the server time of its
 * arrival, and the countdown needs both. Success and failure each report to the loading sequence
 * under the same step, LoadingAllMarketingEvents. Lookups by event name read the stored list and
 * do not start a fetch.
 */
#include "data/config/MEConfigManager.h"

#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "net/rpc/DescribeFailure.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/device/TWGenericUtils.h"

namespace velisto {

using tarnwick::TWGameLoader;
using tarnwick::TWUserDataManager;

namespace {

// An unlisted platform gives an empty name, and the request is still sent with it.
std::string PlatformName() {
    switch (TWGenericUtils::GetApplicationPlatform()) {
    case kPlatformIOS: return "iOS";
    case kPlatformGooglePlay: return "android";
    case kPlatformAmazon: return "amazon";
    default: return "";
    }
}

} // namespace

// Created on the first call and never deleted, so the callbacks given to the RPC client keep a
// valid target however late the reply comes.
MEConfigManager* MEConfigManager::GetInstance() {
    static auto* instance = new MEConfigManager;
    return instance;
}

// Returns before the answer is there. Until one of the two callbacks runs, the getters work on the
// previous list, or on none.
void MEConfigManager::GetAllMarketingEvents() {
    const TWUserDataManager& player = *TWUserDataManager::GetInstance();
    // The last argument is a positional list: prefixed user id, platform name, game version. Keep
    // that order.
    JSONRPCClient::CallServerMethodWithHashing(
        Callback(this, &MEConfigManager::GetAllMarketingEventsSuccess),
        Callback(this, &MEConfigManager::GetAllMarketingEventsFailure), player.getFBSecretKey(),
        player.GetCurrentServerTime(), "MarketingEvents.getAllEvents",
        {player.GetUserIdWithPrefix(), PlatformName(), TWGenericUtils::GetGameVersion()});
}

void MEConfigManager::GetAllMarketingEventsSuccess(EngineDictionary* reply) {
    // The events sit under "data", then "eventList". If either is missing, the earlier list and
    // its time stay as they were.
    if (const EngineDictionary* list = tree::Dictionary(tree::Dictionary(reply, "data"), "eventList")) {
        // The deep copy detaches the stored list from the reply, so it does not depend on the
        // reply's lifetime.
        events = list->DeepCopy();
        // Must be set together with the list, since each "remainingTime" counts from this moment.
        receivedServerTime = TWUserDataManager::GetInstance()->GetCurrentServerTime();
        engine::Log("GetAllMarketingEventsSuccess data: %s", VLSJSONParser::GetJsonString(events).c_str());
        engine::Log("_responseReceivedServerTime : %lld", static_cast<long long>(receivedServerTime));
    } else {
        engine::Log("Event list not obtained!!!");
    }
    // Reached with or without a list: a reply that lacks the events still completes the loading
    // step.
    TWSequenceController::ProcessCompleted(TWGameLoader::LoadingAllMarketingEvents);
}

void MEConfigManager::GetAllMarketingEventsFailure(EngineObject* failure) {
    engine::Log("GetAllMarketingEventsFailure : %s", tarnwick::DescribeFailure(failure).c_str());
    // The stored events are left untouched, so an earlier list stays readable after a failed
    // refresh.
    TWSequenceController::ProcessFailed(TWGameLoader::LoadingAllMarketingEvents);
}

EngineDictionary* MEConfigManager::GetEventData(const std::string& eventName) const {
    return tree::Dictionary(events, eventName);
}

// Subtracts the time passed since the reply from the event's "remainingTime". With 300 seconds
// left at server time 1000, a call at 1060 returns 240, and a call at 1400 returns -100. The
// result is not clamped at zero.
std::int64_t MEConfigManager::GetRemainingTimeForEvent(const std::string& eventName) const {
    if (!tree::Has(events, eventName)) return 0;
    const std::int64_t elapsed = TWUserDataManager::GetInstance()->GetCurrentServerTime() - receivedServerTime;
    return tree::Int64(GetEventData(eventName), "remainingTime") - elapsed;
}

} // namespace velisto
