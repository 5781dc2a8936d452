/*
 * Talks to the events service: it registers a handler for each method, sends JSON requests and
 * stores the rules, caps and video links that come back. FetchEventsFromServer starts a full
 * round, and registration has to come before the rules request. The API token gates most calls;
 * when it is missing, registration and event reports ask for a new one. Rules arrive in two steps:
 * the success handler posts the reply, and HandleServerResponseOnMainThread turns such a reply
 * into the `events` table. Failed rule requests are retried up to a limit and then reported once.
 */
#include "casino/CasinoAccess.h"
#include "core/TWGame.h"
#include "core/TWPlatformEventServiceAPI.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/Log.h"
#include "foundation/Settings.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/http/TWCommunicationManager.h"
#include "net/rpc/TWDynamoDBParser.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/TWInhouseErrorTracker.h"

#include <random>

namespace tarnwick {
namespace {

using velisto::VLSJSONParser;

// Registration and sending both name a service and a method, so the two sides have to use the same
// pair.
constexpr char kService[] = "api";
constexpr char kRulesMethod[] = "getAllUserEvents";
constexpr char kStatusMethod[] = "getUserEventStatus";
constexpr char kEventMethod[] = "triggerEvent";
constexpr char kAttributesMethod[] = "setUserAttributes";
constexpr char kErrorTitle[] = "TWPlatformEventManager";
constexpr char kRetryLimitMessage[] = "User event retry reached maximum count";
/// The first request of a full fetch and two retries.
constexpr int kMaxRulesRetries = 2;

using whitelabel::GameDataIfAny;

// An empty token also stands for game data that is not there yet; callers test for empty and need
// no separate check.
std::string PlatformToken() { return GameDataIfAny() ? GameDataIfAny()->getPlatformAPIToken() : std::string(); }

std::string Url(const char* method) {
    return (GameDataIfAny() ? GameDataIfAny()->getPlatformAPIURL() : std::string()) + "/" + method;
}

std::string BearerHeader() { return "Authorization: Bearer " + PlatformToken(); }

std::string PlayerId() {
    const TWUserDataManager* playerService = TWGame::GetUserDataManager();
    return playerService ? playerService->GetUserIdWithPrefix() : std::string();
}

// The base of the request bodies built here. Without a player service the user id is an empty
// string, and the key is still present.
EngineDictionary* PlayerBody() {
    EngineDictionary* body = EngineDictionary::Create();
    body->Set("user_id", velisto::VLSString::createWithString(PlayerId()));
    return body;
}

void Send(const char* method, const EngineDictionary* body) {
    TWCommunicationManager::GetManager()->SendData(kService, method, VLSJSONParser::GetJsonString(body));
}

void ReportError(const std::string& title, const std::string& message) {
    TWInhouseErrorTracker::GetInstance()->TrackErrorMessageFromMainThread(title, message,
                                                                          velisto::GetSettings().errorOwner);
}

} // namespace

void TWPlatformEventManager::FetchEventsFromServer() {
    // Each full fetch gets a fresh set of retries.
    userEventRetryCount = 0;
    // Has to precede GetAllUserEvents, which does nothing until the services are registered.
    RegisterServiceAPICalls();
    GetAllUserEvents();
    GetEventStatusFromDashboard();
    velisto::Post(kCheckAndResetEventCount);
}

// The URL and the bearer header are built at this moment, so the handler is given the token as it
// is now.
void TWPlatformEventManager::RegisterService(const char* method,
                                             void (TWPlatformEventManager::*onSuccess)(EngineDictionary*),
                                             void (TWPlatformEventManager::*onFailure)(EngineDictionary*)) {
    const auto handler = MakeRef<TWPlatformEventServiceAPI>(Url(method), Callback(this, onSuccess),
                                                            Callback(this, onFailure), BearerHeader());
    TWCommunicationManager::GetManager()->RegisterService(kService, method, handler);
}

void TWPlatformEventManager::RegisterServiceAPICalls() {
    // The methods below are registered once. The status method is not among them:
    // GetEventStatusFromDashboard registers it on every call.
    if (servicesRegistered) return;
    if (PlatformToken().empty()) {
        engine::Log("api token not received. need to retry .....");
        // Its success fetches again.
        if (GameDataIfAny()) GameDataIfAny()->FetchTWPlatformAPITokenFromServer();
        return;
    }
    // Set only once a token is there, so an attempt without one can be repeated later.
    servicesRegistered = true;
    RegisterService(kRulesMethod, &TWPlatformEventManager::GetAllUserEventsSuccess,
                    &TWPlatformEventManager::GetAllUserEventsFailed);
    RegisterService(kEventMethod, &TWPlatformEventManager::TriggerGameEventToServerSuccess,
                    &TWPlatformEventManager::TriggerGameEventToServerFailed);
    RegisterService(kAttributesMethod, &TWPlatformEventManager::SetUserAttributesSuccess,
                    &TWPlatformEventManager::SetUserAttributesFailed);
}

void TWPlatformEventManager::GetAllUserEvents() {
    // At most one rules request is under way. A call turned away here does not use up a retry,
    // because the count rises below.
    if (PlatformToken().empty() || isFetchingUserEvents || !servicesRegistered) return;
    ++userEventRetryCount;
    // Set before sending, so that a reply handled during Send could not have its reset
    // overwritten.
    isFetchingUserEvents = true;
    Send(kRulesMethod, PlayerBody());
}

void TWPlatformEventManager::GetAllUserEventsSuccess(EngineDictionary* reply) {
    // Both outcomes have to clear this flag; if either left it set, GetAllUserEvents would refuse
    // every later request.
    isFetchingUserEvents = false;
    engine::Log("[TWPlatformEventManager] getAllUserEvents: %s", VLSJSONParser::GetJsonString(reply).c_str());
    velisto::Post(kRulesArrived, reply);
}

void TWPlatformEventManager::GetAllUserEventsFailed(EngineDictionary* /*reply*/) { isFetchingUserEvents = false; }

void TWPlatformEventManager::RetryOrReportMissingRules() {
    // The count includes the first request. After it the count is 1, so a retry goes out; at 2
    // another does; at 3 the limit is passed and the error is reported instead, making three
    // requests in all.
    if (userEventRetryCount <= kMaxRulesRetries) return GetAllUserEvents();
    if (retryLimitReported) return;
    // FetchEventsFromServer resets the count but not this flag, so later fetches that run out of
    // retries do not report again.
    retryLimitReported = true;
    engine::Log("[TWPlatformEventManager] %s", kRetryLimitMessage);
    ReportError(kErrorTitle, kRetryLimitMessage);
}

// Flattens the reply's two levels into rule keys: {"OOCMoment": {"OOCFirstFlow": [...]}} becomes
// the entry "OOCMoment_OOCFirstFlow" with that array.
void TWPlatformEventManager::HandleServerResponseOnMainThread(EngineObject* reply) {
    const EngineDictionary* rules = tree::Dictionary(reply);
    if (!rules) {
        ReportError("TWPlatformEventManager:DataCorrupted", "Response Dict is " + VLSJSONParser::GetJsonString(reply));
        // A reply that is no dictionary is reported and the rules already held stay in force.
        return;
    }
    // A valid reply replaces the whole table, so rules that it no longer lists are gone.
    events.clear();
    for (const auto& [type, byParameter] : *rules) {
        // A type whose value is not a dictionary is passed over without a report, unlike a
        // parameter without an array below.
        if (!tree::Dictionary(byParameter.Get())) continue;
        for (const auto& [parameter, list] : tree::Entries(byParameter.Get())) {
            if (EngineArray* array = tree::Array(list.Get())) {
                events[type + "_" + parameter] = array;
            } else {
                ReportError("TWPlatformEventManager:NullDictReceived",
                            "Event : " + type + ", Response Dict : " + VLSJSONParser::GetJsonString(rules));
            }
        }
    }
    // This copy serves the log alone: the JSON writer takes engine objects, and `events` is a
    // standard map.
    EngineDictionary* table = EngineDictionary::Create();
    for (const auto& [key, list] : events) table->Set(key, list);
    engine::Log("[TWPlatformEventManager] rules: %s", VLSJSONParser::GetJsonString(table).c_str());
}

void TWPlatformEventManager::GetEventStatusFromDashboard() {
    RegisterService(kStatusMethod, &TWPlatformEventManager::GetEventStatusSuccess,
                    &TWPlatformEventManager::GetEventStatusFailed);
    Send(kStatusMethod, PlayerBody());
}

void TWPlatformEventManager::GetEventStatusSuccess(EngineDictionary* reply) {
    engine::Log("[TWPlatformEventManager] getUserEventStatus: %s", VLSJSONParser::GetJsonString(reply).c_str());
    if (!reply) return;
    setEventStatus(reply);
    // Pairs each reply key with the member it fills. A key that is absent leaves its cap alone: a
    // reply with just "rewardedVideoCap" of 5 changes that cap and neither of the others.
    const std::pair<const char*, int*> caps[] = {{"rewardedVideoCap", &rewardedVideoCapForDay},
                                                 {"rewardedVideoCapSurvey", &surveyCapForDay},
                                                 {"rewardedVideoCapInhouseAds", &inhouseAdCapForDay}};
    for (const auto& [name, cap] : caps) {
        if (reply->Contains(name)) *cap = tree::Int(reply, name);
    }
    if (reply->Contains("youtubeLinks")) setYoutubeLinks(tree::Array(reply, "youtubeLinks"));
}

void TWPlatformEventManager::TriggerGameEventToServer(const std::string& event, const std::string& parameter) {
    if (PlatformToken().empty()) {
        engine::Log("[TWPlatformEventManager]  api token not received. need to retry .....");
        if (GameDataIfAny()) GameDataIfAny()->FetchTWPlatformAPITokenFromServer();
        // An event reported without a token is dropped; it is not queued for when the token
        // arrives.
        return;
    }
    if (event.empty()) return;
    EngineDictionary* body = PlayerBody();
    body->Set("event", velisto::VLSString::createWithString(event));
    // The key is left out for an event without a parameter, not sent as an empty string.
    if (!parameter.empty()) body->Set("parameter", velisto::VLSString::createWithString(parameter));
    Send(kEventMethod, body);
}

void TWPlatformEventManager::TriggerGameEventToServerSuccess(EngineDictionary* reply) {
    engine::Log("[TWPlatformEventManager] triggerEvent: %s", VLSJSONParser::GetJsonString(reply).c_str());
}

void TWPlatformEventManager::SetUserAttribute(const EngineDictionary* attributes) {
    // Unlike an event report, this gives up without asking for a token.
    if (PlatformToken().empty()) return;
    EngineDictionary* all = EngineDictionary::CreateFrom(attributes);
    // Set after the attributes are taken over, so the id comes from the player service even if
    // they hold a "user_id" of their own.
    all->Set("user_id", velisto::VLSString::createWithString(PlayerId()));
    // This body goes through an extra encoding step, which is why it does not use Send.
    const std::string json = VLSJSONParser::GetJsonString(TWDynamoDBParser::encode(all));
    engine::Log("[TWPlatformEventManager] setUserAttributes: %s", json.c_str());
    TWCommunicationManager::GetManager()->SendData(kService, kAttributesMethod, json);
}

void TWPlatformEventManager::SetUserAttributesSuccess(EngineDictionary* reply) {
    engine::Log("[TWPlatformEventManager] setUserAttributes stored: %s", VLSJSONParser::GetJsonString(reply).c_str());
    // The rules may depend on the attributes.
    FetchEventsFromServer();
}

void TWPlatformEventManager::SetUserAttributesFailed(EngineDictionary* reply) {
    engine::Log("[TWPlatformEventManager] setUserAttributes failed: %s", VLSJSONParser::GetJsonString(reply).c_str());
}

void TWPlatformEventManager::HandleEventResponseForEvent(const std::string& type, const EngineDictionary* reply) {
    // Replies that come in before the game has finished loading are ignored, not kept for later.
    if (!TWGame::GetInstance()->getGameLoadingCompleted()) return;
    std::string triggerEvent;
    for (const EngineObject* entry : tree::Children(tree::Array(reply, "events"))) {
        // An entry without its own trigger event reuses the one before it.
        if (tree::Has(entry, "triggerEvent")) triggerEvent = tree::Text(entry, "triggerEvent");
        // The first entry whose check returns true ends the loop, so the order of the list is its
        // priority.
        if (CheckAndPerformActionForEvent(type, triggerEvent)) return;
    }
}

std::string TWPlatformEventManager::GetRandomYoutubeURL() const {
    const int count = tree::Count(youtubeLinks.Get());
    // The zero check also protects the remainder below from dividing by zero.
    if (!youtubeLinks || count == 0) return {};
    // Seeded once, on the first call that has links, and then shared by later calls.
    static std::mt19937 generator{std::random_device{}()};
    // The remainder keeps the index within the list: with 3 links a draw of 7 picks index 1.
    return tree::Text(tree::At(youtubeLinks.Get(), static_cast<int>(generator() % static_cast<unsigned>(count))));
}

} // namespace tarnwick
