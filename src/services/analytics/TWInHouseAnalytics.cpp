/*
 * Writes events as JSON objects, keeps them in a queue saved to a file, and posts them in signed
 * batches, one request at a time. Tracking appends to the tail. The timer and the start and stop
 * of a session run `ProcessQueue`, which joins the first events into one head entry and sends it;
 * a reply beginning with "1" removes that entry. `batchInHead` records whether the head is already
 * joined, and is kept in the user defaults to match the saved queue. `Initialize` must come before
 * `StartSession`, which does nothing without a user.
 */
#include "services/analytics/TWInHouseAnalytics.h"

#include "engine/base/Clock.h"
#include "foundation/Settings.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSTimer.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "net/http/VLSHTTPClient.h"
#include "services/analytics/QueueFile.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kQueueFile = "TWInHouseAnalyticsDataQueue.json";
constexpr const char* kResponse = "TWInHouseAnalytics::Response";
constexpr const char* kBatchInHeadKey = "CallingInQueueLimit";
constexpr std::size_t kEventsPerBatch = 31;
constexpr double kSendIntervalSeconds = 30;
constexpr long kNewSessionAfterSeconds = 120;
constexpr long kLargestClockDifference = 48L * 60 * 60;

/// The batch travels in a form field without percent-encoding, so the characters that a form decoder would act on are
/// hidden in JSON escapes; otherwise the server would hash another text and refuse the batch for ever.
std::string FormSafe(const std::string& text) {
    std::string safe;
    for (const char character : EscapeJsonText(text)) {
        switch (character) {
        case '&': safe += "\\u0026"; break;
        case '+': safe += "\\u002b"; break;
        case '%': safe += "\\u0025"; break;
        default: safe += character;
        }
    }
    return safe;
}

// The hash covers the bracketed array exactly as sent, followed by the salt, which is not itself
// in the body. A change to the array after hashing would break the match.
std::string SignedBody(const std::string& batch) {
    const std::string events = '[' + batch + ']';
    return "TarnwickAnalyticsTracker=" + events +
           "&hashValue=" + VLSUtils::digestString(events + GetSettings().analyticsSalt);
}

} // namespace

// The queue is restored here, but whether its head is a joined batch is learnt in `Initialize`, so
// nothing may be sent in between.
TWInHouseAnalytics::TWInHouseAnalytics() {
    RestoreQueue();
    Observe(kResponse, this, &TWInHouseAnalytics::Response);
}

TWInHouseAnalytics::~TWInHouseAnalytics() = default;

void TWInHouseAnalytics::Initialize(Text newAppId, Text newUserId, Text newFbId, Text newPlatform, Text newUrl,
                                    Text newVersion) {
    appId = newAppId;
    userId = newUserId;
    fbId = newFbId;
    platform = newPlatform;
    url = newUrl;
    version = newVersion;

    sessionStarted = false;
    sessionId.clear();
    eventCounter = secondsBeforeResume = stopTime = 0;
    // Until a server time is set, the device's clock stands in for it, and events carry an empty
    // session id.
    resumeTime = serverTimeStamp = localTimeAtStamp = engine::Clock::Seconds();
    batchInHead = UserDefaults().getBool(kBatchInHeadKey);
}

void TWInHouseAnalytics::StartSession() {
    if (sessionStarted || userId.empty()) return;
    sessionStarted = true;
    // Done before the start event is written, so that the event carries the right session id and
    // length.
    if (stopTime != 0) ResumeAfterStop();
    ArmSendTimer();
    TrackInhouseAnalytics({"game_action", "session_start"});
    ProcessQueue();
}

void TWInHouseAnalytics::StopSession() {
    if (!sessionStarted || userId.empty()) return;
    sessionStarted = false;
    stopTime = engine::Clock::Seconds();
    // Tracking does not look at `sessionStarted`, so this event is still queued after the flag is
    // cleared.
    TrackInhouseAnalytics({"game_action", "session_stop"});
    ProcessQueue();
}

// Adds the stretch that just ended, leaving out the pause. Resumed at 100, stopped at 160 and
// started at 200, the session keeps 60 seconds and its id; started at 280, the pause is 120 and a
// new session begins. The sum needs the old `resumeTime` and the test for a long stop needs the
// new one, so the reset must stay between them.
void TWInHouseAnalytics::ResumeAfterStop() {
    secondsBeforeResume += stopTime - resumeTime;
    ResetLocalTimer();
    if (StoppedForLong()) UpdateServerTimeStamp(GetCurrentServerTime());
}

bool TWInHouseAnalytics::StoppedForLong() const {
    return stopTime != 0 && resumeTime - stopTime >= kNewSessionAfterSeconds;
}

long TWInHouseAnalytics::GetSessionLength() const {
    return secondsBeforeResume + engine::Clock::Seconds() - resumeTime;
}

void TWInHouseAnalytics::ResetLocalTimer() { resumeTime = engine::Clock::Seconds(); }

// Takes whatever time it is given and begins a new session id each time, whereas
// `UpdateServerTimeStamp` checks the range and changes the id only after a long stop.
void TWInHouseAnalytics::SetServerTimeStamp(long serverTime) {
    serverTimeStamp = serverTime;
    localTimeAtStamp = engine::Clock::Seconds();
    BeginNewSessionId();
}

bool TWInHouseAnalytics::UpdateServerTimeStamp(long serverTime) {
    const std::time_t now = engine::Clock::Seconds();
    // A time more than 172800 seconds, or 48 hours, from the device's clock is refused, and the
    // earlier stamp stays in use.
    if (serverTime < now - kLargestClockDifference || serverTime > now + kLargestClockDifference) return false;
    serverTimeStamp = serverTime;
    localTimeAtStamp = now;
    if (StoppedForLong()) {
        BeginNewSessionId();
        // Clearing `stopTime` ends the long stop, so the next time update does not open yet
        // another session. The event counter starts over with the new id.
        stopTime = eventCounter = 0;
    }
    return true;
}

void TWInHouseAnalytics::BeginNewSessionId() {
    sessionId = userId + '_' + std::to_string(serverTimeStamp);
    secondsBeforeResume = 0;
}

long TWInHouseAnalytics::GetCurrentServerTime() const {
    // A stamp of 5000 taken at local second 900 gives 5030 at local second 930.
    return serverTimeStamp + (engine::Clock::Seconds() - localTimeAtStamp);
}

void TWInHouseAnalytics::TrackInhouseAnalytics(const AnalyticsRecord& record) {
    // Raised before the event is written, so the first event of a session carries 1.
    ++eventCounter;
    queue.push_back(WriteEvent(record));
    SaveQueuedData();
}

std::string TWInHouseAnalytics::WriteEvent(const AnalyticsRecord& record) const {
    // The texts are already escaped by `FormSafe`, so the plain writer is used; the escaping one
    // would escape them twice. The result is fixed text, so a later change of user or session does
    // not touch queued events.
    return VLSJSONParser::GetJsonString(tree::MakeDictionary({
        {"app_id", FormSafe(appId)},
        {"user_id", FormSafe(userId)},
        {"fb_id", FormSafe(fbId)},
        {"platform", FormSafe(platform)},
        {"category", FormSafe(record.category)},
        {"action", FormSafe(record.action)},
        {"opt_label", FormSafe(record.label)},
        {"opt_value1", FormSafe(record.value1)},
        {"opt_value2", FormSafe(record.value2)},
        {"opt_value3", FormSafe(record.value3)},
        {"coins", FormSafe(record.coins)},
        {"xp", FormSafe(record.xp)},
        {"other", FormSafe(record.other)},
        {"level", FormSafe(record.level)},
        {"monetization_factor", FormSafe(monetizationFactor)},
        {"vip_tier", FormSafe(record.vipTier)},
        {"vip_status_points", FormSafe(record.vipStatusPoints)},
        {"vip_reward_points", FormSafe(record.vipRewardPoints)},
        {"opt_counter", eventCounter},
        {"version", FormSafe(version)},
        {"session_duration", GetSessionLength()},
        {"event_time", GetCurrentServerTime()},
        {"session_id", FormSafe(sessionId)},
        {"blob_id", FormSafe(blobId)},
    }));
}

// One timer that repeats for the session, rather than a new one every period: the lobby makes nothing while it waits.
void TWInHouseAnalytics::ArmSendTimer() {
    // Arming again replaces the old timer; otherwise both would go on firing.
    if (restartTimer) restartTimer->invalidate();
    restartTimer = VLSTimer::setTimerWithDurationInMainThread(kSendIntervalSeconds,
                                                              Callback(this, &TWInHouseAnalytics::RestartTimer), true);
}

void TWInHouseAnalytics::RestartTimer() { ProcessQueue(); }

void TWInHouseAnalytics::ProcessQueue() {
    if (queue.empty() || postDataConnection) return;
    // A batch that was not accepted is sent again as it stands, and newer events wait behind it.
    if (!batchInHead) JoinBatchAtHead();
    postDataConnection =
        VLSHTTPClient::SendDataToServer(url, VLSFileSaverAdapter::GetUserAgent(), SignedBody(queue.front()), kResponse);
}

// Needs a queue that is not empty, which `ProcessQueue` has checked. With 40 events, the head
// takes in the 30 after it and becomes a batch of 31, leaving 10 entries. A lone event becomes a
// batch of one.
void TWInHouseAnalytics::JoinBatchAtHead() {
    const auto end = queue.begin() + static_cast<long>(std::min(queue.size(), kEventsPerBatch));
    for (auto event = queue.begin() + 1; event != end; ++event) queue.front() += ',' + *event;
    queue.erase(queue.begin() + 1, end);
    SetBatchInHead(true);
    SaveQueuedData();
}

// Saved as well as set, since after a restart an unmarked batch would be joined with further
// events and grow past the limit.
void TWInHouseAnalytics::SetBatchInHead(bool value) {
    batchInHead = value;
    UserDefaults().setBool(value, kBatchInHeadKey);
}

void TWInHouseAnalytics::Response(EngineString* reply) {
    if (!postDataConnection) return;
    // Cleared before the reply is judged, so that a refused batch can be tried again at the next
    // tick.
    postDataConnection = nullptr;
    if (!tree::Text(reply).starts_with('1')) return;
    queue.pop_front();
    // The new head is a single event, so the next `ProcessQueue` must join a fresh batch.
    SetBatchInHead(false);
    SaveQueuedData();
}

void TWInHouseAnalytics::RecoverAfterReload() {
    // A transfer that is still running will answer by itself.
    if (postDataConnection && postDataConnection->HasFinished()) postDataConnection = nullptr;
    // A timer is armed again only if there was one before, so a reload does not start sending
    // ahead of the session.
    if (restartTimer) ArmSendTimer();
}

void TWInHouseAnalytics::RestoreQueue() {
    for (std::string& entry : tree::Texts(ReadQueueFile(kQueueFile))) {
        // A joined batch also begins with "{", as its first event does, so it passes this test;
        // other entries are dropped.
        if (entry.starts_with('{')) queue.push_back(std::move(entry));
    }
}

// Rewrites the whole file on each change. Entries are handed over as they are, because
// `WriteQueueFile` adds the escaping that the file needs.
void TWInHouseAnalytics::SaveQueuedData() const {
    const auto entries = MakeRef<EngineArray>();
    for (const std::string& entry : queue) tree::Add(entries, entry);
    WriteQueueFile(kQueueFile, *entries);
}

} // namespace tarnwick
