/*
 * Keeps a queue of events and a tally for each currency flow, mirrors both in the user defaults
 * and posts them as a form. `Initialize` supplies the ids, then `StartSession` loads the stored
 * state, arms a repeating timer and asks for the server's time. Tracking calls append to the queue
 * or add to a tally. A timer tick folds the tallies into summary events and posts the queue, and a
 * good reply removes what was sent. Nothing is posted until the time request has been answered.
 */
#include "services/analytics/TWAdvanceAnalyticsManager.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSTimer.h"
#include "foundation/VLSUserDefaults.h"
#include "net/http/VLSHTTPClient.h"
#include "services/analytics/FormBody.h"

namespace tarnwick {

using namespace velisto;
using engine::Clock;
using engine::Log;

namespace {

constexpr const char* kTimeReply = "NotificationServerTimeRequestComplete";
constexpr const char* kEventReply = "NotificationEventComplete";

// Indexed by `Flow`, so the order must match that enum.
constexpr const char* kSummaryNames[LocalStorage::kFlowCount] = {
    TWAnalyticsEvent::COINSOURCE,
    TWAnalyticsEvent::COINSINK,
    TWAnalyticsEvent::SECONDARYSOURCE,
    TWAnalyticsEvent::SECONDARYSINK,
};

// Fields left out take the constructor's defaults: empty texts, a count of 1 and the present time.
template <class... Fields>
Ref<TWAnalyticsEvent> Event(const Fields&... fields) {
    return MakeRef<TWAnalyticsEvent>(fields...);
}

} // namespace

TWAdvanceAnalyticsManager::TWAdvanceAnalyticsManager()
    : TWAdvanceAnalyticsManager(GetSettings().advancedAnalyticsBaseUrl) {}

// Members are initialised in the order of their declaration, so `sessionStart` must stay declared
// before `loadingStart`, which copies it.
TWAdvanceAnalyticsManager::TWAdvanceAnalyticsManager(Text baseUrl)
    : serverTimeUrl(baseUrl + "/time.php"), eventUrl(baseUrl + "/eventtracker.php"), sessionStart(Clock::Seconds()),
      loadingStart(sessionStart) {}

void TWAdvanceAnalyticsManager::Initialize(Text newAppId, Text newPlatform, Text newUserId, Text newVersion,
                                           int intervalSeconds) {
    if (sessionStarted) return Log("ERROR: VLSAdvancedAnalyticsManager cannot be re-initialized!");
    appId = newAppId;
    platform = newPlatform;
    version = newVersion;
    sendIntervalSeconds = intervalSeconds;
    SetUserID(newUserId);
}

// The session id contains the user, so it is made anew here: user "u7" at second 1000 gives
// "u7_1000". The storage key follows the user too, so later writes go under the new user's key.
void TWAdvanceAnalyticsManager::SetUserID(Text newUserId) {
    userId = newUserId;
    sessionId = GenerateRandomSessionID(userId);
}

std::string TWAdvanceAnalyticsManager::GenerateRandomSessionID(Text user) {
    return user + '_' + std::to_string(Clock::Seconds());
}

void TWAdvanceAnalyticsManager::StartSession() {
    if (!userId.empty()) BeginSession();
}

void TWAdvanceAnalyticsManager::BeginSession() {
    // A second start would arm another timer and read the stored queue again, doubling its events
    // and tallies.
    if (std::exchange(sessionStarted, true)) return;
    Log("Starting up VLS Advanced Analytics Manager, session id: %s", sessionId.c_str());
    // Must come before the start-up event below, because queueing that event writes the storage
    // and would replace a stored queue that had not been read yet.
    ReadFromLocalStorage();
    VLSTimer::setTimerWithDurationInMainThread(sendIntervalSeconds,
                                               Callback(this, &TWAdvanceAnalyticsManager::TimerSync), true);
    Observe(kTimeReply, this, &TWAdvanceAnalyticsManager::OnTimeRequestComplete);
    VLSHTTPClient::SendDataToServer(serverTimeUrl, "", kTimeReply);
    // Counts the reported duration from here rather than from construction.
    sessionStart = Clock::Seconds();
    TrackStandardEvent(TWAnalyticsEvent::APP_STARTUP);
}

void TWAdvanceAnalyticsManager::TrackStandardEvent(Text name) {
    if (name != TWAnalyticsEvent::APP_STARTUP && name != TWAnalyticsEvent::NEW_INSTALL) {
        return Log("ERROR:Unsupported standard event name!");
    }
    AddEventToQueue(Event(name));
}

void TWAdvanceAnalyticsManager::TrackLevelUp(int first, int second, int third) {
    AddEventToQueue(
        Event(TWAnalyticsEvent::LEVEL_UP, std::to_string(first), std::to_string(second), std::to_string(third)));
}

void TWAdvanceAnalyticsManager::TrackLoadingStart() { loadingStart = Clock::Seconds(); }

// Without an earlier `TrackLoadingStart`, the time is measured from the construction of this
// manager.
void TWAdvanceAnalyticsManager::TrackLoadingComplete() {
    AddEventToQueue(Event(TWAnalyticsEvent::LOAD_TIME, std::to_string(Clock::Seconds() - loadingStart)));
}

void TWAdvanceAnalyticsManager::TrackActivityStart(Text name, Text second, Text third) {
    AddEventToQueue(Event(TWAnalyticsEvent::ACTIVITY_START, name, second, third));
}

void TWAdvanceAnalyticsManager::TrackActivityEnd(Text name, long duration, Text third) {
    AddEventToQueue(Event(TWAnalyticsEvent::ACTIVITY_END, name, std::to_string(duration), third));
}

// The argument order is turned round: a call with ("a", "b") queues an event whose first field is
// "b" and whose second is "a".
void TWAdvanceAnalyticsManager::TrackPurchase(Text second, Text first) {
    AddEventToQueue(Event(TWAnalyticsEvent::PURCHASE, first, second));
}

void TWAdvanceAnalyticsManager::AddEventToQueue(Ref<TWAnalyticsEvent> event) {
    if (!sessionStarted) return Log("ERROR: VLSAdvancedAnalyticsManager is not initialized yet.");
    events.push_back(std::move(event));
    StoreUnlessManual();
}

// Unlike events, amounts are accepted before the session starts; `ReadFromLocalStorage` then adds
// the stored totals to them.
void TWAdvanceAnalyticsManager::AddToTally(LocalStorage::Flow flow, int amount) {
    tallies[flow].amount += amount;
    ++tallies[flow].count;
    // Before the session the stored queue has not been read, and writing would erase it.
    if (sessionStarted) StoreUnlessManual();
}

void TWAdvanceAnalyticsManager::SummarizeSourcesAndSinks() {
    for (std::size_t flow = 0; flow < tallies.size(); ++flow) {
        // The tally is emptied before its event is queued, because queueing stores both. Otherwise
        // the same flow would be saved twice, as event and as tally, and counted twice after a
        // restart. Coin sources of 100 and 50 become one event with the amount "150" and the count
        // 2.
        const auto [count, amount] = std::exchange(tallies[flow], {});
        if (count > 0) AddEventToQueue(Event(kSummaryNames[flow], std::to_string(amount), "", "", count));
    }
}

std::vector<std::string> TWAdvanceAnalyticsManager::EventLines(long timeOffset) const {
    std::vector<std::string> lines;
    for (const TWAnalyticsEvent* event : events) lines.push_back(event->ToStringWithTimeOffset(timeOffset));
    return lines;
}

void TWAdvanceAnalyticsManager::OnTimeRequestComplete(EngineString* reply) {
    StopObserving(kTimeReply, this);
    if (tree::Text(reply) == kHTTPClientError) return OnTimeRequestError();
    // If the server says 1000 while the device says 940, the offset is 60, and an event made at
    // 930 is sent as 990. An empty reply leaves the offset as it was but still opens the way for
    // posting.
    if (!tree::Text(reply).empty()) clockOffset = tree::Int64(reply) - Clock::Seconds();
    offsetReady = true;
    TimerSync();
}

// Does not post at once as the normal reply does; the next timer tick sends what has gathered.
void TWAdvanceAnalyticsManager::OnTimeRequestError() {
    Log("ERROR:Could not load server time, taking offset ZERO.");
    clockOffset = 0;
    offsetReady = true;
}

void TWAdvanceAnalyticsManager::TimerSync() {
    // `sentCount` describes a single request, so a second one must not start before the first is
    // answered.
    if (requestInFlight) {
        return Log("ERROR: VLSAdvancedAnalyticsManager experiencing bottlenecks with requests. Will keep retrying.");
    }
    ReportEventsToBackEnd();
}

void TWAdvanceAnalyticsManager::ReportEventsToBackEnd() {
    // Returning before the summary leaves the tallies to go on growing while requests are held.
    if (!offsetReady) return Log("VLSAdvancedAnalyticsManager: Time Zone offset not calculated, holding requests");
    SummarizeSourcesAndSinks();
    if (events.empty()) Log("Empty array, Going to send only duration ping");

    // Taken after the summary so that its events are included. Events queued while the request
    // runs land behind these.
    sentCount = static_cast<int>(events.size());
    const EngineDictionary* fields = tree::MakeDictionary({
        {"sessionID", sessionId},
        {"recordCount", sentCount},
        {"appID", appId},
        {"userID", userId},
        {"appPlatform", platform},
        {"appVersion", version},
        {"sessionDuration", Clock::Seconds() - sessionStart},
        {"events", VLSString::Join(EventLines(clockOffset), "\n")},
    });
    Log("post Data %s", VLSJSONParser::GetJsonString(fields).c_str());
    Observe(kEventReply, this, &TWAdvanceAnalyticsManager::OnRequestComplete);
    VLSHTTPClient::SendDataToServer(eventUrl, RawFormBody(fields), kEventReply);
    requestInFlight = true;
}

void TWAdvanceAnalyticsManager::OnRequestComplete(EngineString* reply) {
    StopObserving(kEventReply, this);
    if (tree::Text(reply) == kHTTPClientError) return OnRequestError(reply);
    // With 5 events sent and 2 added since, the 2 remain. The queue is stored afterwards, so a
    // restart does not send the 5 again.
    events.erase(events.begin(), events.begin() + std::exchange(sentCount, 0));
    StoreUnlessManual();
    requestInFlight = false;
}

// The queue stays whole, so the next tick posts the same events together with any newer ones, and
// sets `sentCount` afresh.
void TWAdvanceAnalyticsManager::OnRequestError(EngineString* reply) {
    Log("Request error: %s ", tree::Text(reply).c_str());
    requestInFlight = false;
}

// App and user are both in the key, so that users sharing a device keep separate queues.
std::string TWAdvanceAnalyticsManager::StorageKey() const { return "VLSAAM_" + appId + '_' + userId; }

void TWAdvanceAnalyticsManager::StoreUnlessManual() const {
    if (!manualFlush) WriteToLocalStorage();
}

void TWAdvanceAnalyticsManager::WriteToLocalStorage() const {
    // Lines are stored with the device's own times, as the offset is added on each post; storing
    // corrected times would apply it twice.
    UserDefaults().setEngineObject(LocalStorage{EventLines(0), tallies}.getAsDictionary(), StorageKey());
    UserDefaults().synchronize();
}

// Adds to what is in memory instead of replacing it, so each further call would count the stored
// data again. Lines that cannot be parsed are skipped.
void TWAdvanceAnalyticsManager::ReadFromLocalStorage() {
    LocalStorage stored;
    stored.initFromEngineDictionary(UserDefaults().getEngineObject(StorageKey()));
    for (const std::string& line : stored.eventLines) {
        if (Ref<TWAnalyticsEvent> event = TWAnalyticsEvent::ParseFromString(line)) events.push_back(event);
    }
    for (std::size_t flow = 0; flow < tallies.size(); ++flow) {
        tallies[flow].count += stored.tallies[flow].count;
        tallies[flow].amount += stored.tallies[flow].amount;
    }
}

} // namespace tarnwick
