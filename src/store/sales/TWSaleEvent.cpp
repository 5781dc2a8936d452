/*
 * Collects sale events and posts them to the tracker as JSON batches, one post at a time. The
 * Track methods pass through Queue, which stamps an event and sends nothing; TrackQueue moves the
 * waiting events to the sent list and posts that list. The answer comes back as a notification to
 * TrackQueueResponse, which drops as many events from the front as the tracker took. Whatever
 * stays in the sent list goes out again before newer events.
 */
#include "store/sales/TWSaleEvent.h"

#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/EngineString.h"
#include "engine/base/Log.h"
#include "foundation/Settings.h"
#include "foundation/TextSafety.h"
#include "foundation/VLSDate.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/http/VLSHTTPClient.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/sales/TWSalesManager.h"

#include <cstdlib>

namespace tarnwick {
namespace {

// A batch is this text, the events joined by commas, and a closing bracket.
constexpr char kBatchStart[] = "TarnwickAnalyticsTracker=[";

void AppendMember(std::string& json, const char* key, const std::string& value) {
    // The text starts as a lone "{", so a length above 1 means that a member is already there and
    // a comma is due.
    if (json.size() > 1) json += ',';
    json += velisto::QuoteJsonText(key);
    json += ':';
    json += velisto::QuoteJsonText(value);
}

/// The store's name as the tracker knows it.
std::string TrackerPlatform() {
    const std::string platform = velisto::TWGenericUtils::GetPlatform();
    return platform == "iphone" ? "ios" : platform;
}

} // namespace

// App id, user id, platform and version are read here, at sending time, while session, counter and
// time date from queuing. An event that is sent again therefore carries the same counter but the
// current user id.
std::string TWSaleEvent::TWSaleEventQueueData::GetJson() const {
    TWUserDataManager* players = TWGame::GetUserDataManager();
    std::string json = "{";
    AppendMember(json, "saleId", saleId);
    AppendMember(json, "eventId", eventId);
    AppendMember(json, "packId", packId);
    AppendMember(json, "eventName", eventName);
    AppendMember(json, "eventAction", eventAction);
    AppendMember(json, "dollarValue", dollarValue);
    AppendMember(json, "sessionId", sessionId);
    AppendMember(json, "counter", counter);
    AppendMember(json, "tier", tier);
    AppendMember(json, "appId", TWSalesManager::GetInstance()->getAppId());
    AppendMember(json, "date", velisto::VLSDate::StringWithFormat(static_cast<long>(serverTime), "%F %T"));
    AppendMember(json, "userId", players ? players->GetTWID() : std::string());
    AppendMember(json, "platform", TrackerPlatform());
    AppendMember(json, "version", velisto::TWGenericUtils::GetGameVersion());
    return json + "}";
}

TWSaleEvent::TWSaleEvent()
    : url(velisto::GetSettings().saleTrackerUrl), userAgent(velisto::VLSFileSaverAdapter::GetUserAgent()) {
    // The answer is matched by this name alone, so TrackQueue has to pass the same name with its
    // post.
    velisto::Observe(kAnalyticsResponse, this, &TWSaleEvent::TrackQueueResponse);
}

TWSaleEvent::~TWSaleEvent() { velisto::StopObserving(kAnalyticsResponse, this); }

void TWSaleEvent::setPostDataConnection(velisto::VLSHTTPClient* client) { postDataConnection = client; }

void TWSaleEvent::Queue(const std::string& action, const std::string& name, const std::string& saleId,
                        const std::string& eventId, const std::string& packId, const std::string& dollarValue,
                        const std::string& tier) {
    TWUserDataManager* players = TWGame::GetUserDataManager();
    // Session, counter and time are taken now, because the event may wait through several batches
    // before it leaves. Without a user data manager the time is 0.
    pendingEvents.push_back({.eventName = name,
                             .eventAction = action,
                             .saleId = saleId,
                             .eventId = eventId,
                             .packId = packId,
                             .dollarValue = dollarValue,
                             .sessionId = TarnwickAnalyticsManager::GetInstance()->GetInhouseSessionId(),
                             .counter = TWSalesManager::GetInstance()->GetEventCounter(),
                             .tier = tier,
                             .serverTime = players ? players->GetCurrentServerTime() : 0});
}

void TWSaleEvent::TrackRequest(const std::string& name, const std::string& saleId, const std::string& eventId,
                               const std::string& tier) {
    Queue("request", name, saleId, eventId, {}, {}, tier);
}

void TWSaleEvent::TrackImpression(const std::string& name, const std::string& saleId, const std::string& eventId,
                                  const std::string& tier) {
    Queue("impression", name, saleId, eventId, {}, {}, tier);
}

void TWSaleEvent::TrackClick(const std::string& name, const std::string& saleId, const std::string& eventId,
                             const std::string& packId, const std::string& dollarValue, const std::string& tier) {
    Queue("click", name, saleId, eventId, packId, dollarValue, tier);
}

void TWSaleEvent::TrackPurchase(const std::string& name, const std::string& saleId, const std::string& eventId,
                                const std::string& packId, const std::string& dollarValue, const std::string& tier) {
    Queue("purchase", name, saleId, eventId, packId, dollarValue, tier);
}

void TWSaleEvent::TrackQueue() {
    if (isPostInFlight) return;
    // Newer events wait until the tracker has taken the whole of the batch before them.
    if (sentEvents.empty()) {
        // The batch is fixed at this point: events queued while it is under way stay in
        // pendingEvents.
        while (!pendingEvents.empty()) {
            sentEvents.push_back(std::move(pendingEvents.front()));
            pendingEvents.pop_front();
        }
    }
    if (sentEvents.empty()) return;
    std::string body = kBatchStart;
    for (const TWSaleEventQueueData& event : sentEvents) {
        // sizeof counts the closing zero, so one less is the length of the bare opening text. A
        // longer body already holds an event and needs a comma.
        if (body.size() > sizeof(kBatchStart) - 1) body += ',';
        body += event.GetJson();
    }
    body += ']';
    engine::Log("%s", body.c_str());
    // The tracker reads the batch as it stands, unescaped.
    Ref<velisto::VLSHTTPClient> client =
        velisto::VLSHTTPClient::SendDataToServer(url, userAgent, body, kAnalyticsResponse);
    // If no post could be started, the batch stays in sentEvents and the flag stays false, so the
    // next call tries the same events again.
    if (!client) return;
    setPostDataConnection(client);
    isPostInFlight = true;
}

// Clears the way for the next post but does not start it; that takes another call of TrackQueue.
void TWSaleEvent::TrackQueueResponse(EngineString* answer) {
    isPostInFlight = false;
    const std::string text = answer ? answer->GetText() : std::string();
    engine::Log("response %s", text.c_str());
    // An answer that does not begin with a number, such as "ERROR", reads as 0 and keeps the whole
    // batch. With 5 events sent and the answer "3", the first 3 go and the other 2 form the next
    // batch. A number above the batch size just empties it.
    const long taken = std::strtol(text.c_str(), nullptr, 10);
    for (long i = 0; i < taken && !sentEvents.empty(); ++i) sentEvents.pop_front();
}

} // namespace tarnwick
