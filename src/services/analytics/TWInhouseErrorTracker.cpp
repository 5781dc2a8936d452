/*
 * Collects error reports in a queue, mirrors the unsent ones to a file and sends them one at a
 * time. A report is built where the error occurs and reaches `AddToQueue` by notification or by
 * direct call. `ProcessFirstQueuedObject` sends the front report and sets `inFlight`;
 * `TrackCompleted` clears it and either drops the report and goes on, or asks for a retry. Nothing
 * is sent until `Initialize` has run.
 */
#include "services/analytics/TWInhouseErrorTracker.h"

#include "engine/base/Log.h"
#include "foundation/SavedDocuments.h"
#include "foundation/Settings.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/http/VLSHTTPClient.h"
#include "services/analytics/FormBody.h"
#include "services/analytics/QueueFile.h"
#include "services/analytics/TWInhouseErrorQueueObject.h"

#include <mutex>

namespace tarnwick {

using namespace velisto;

namespace {

using Text = const std::string&;
using Report = Ref<TWInhouseErrorQueueObject>;

constexpr const char* kErrorQueueFile = "TWInhouseErrorTrackerQueue.json";
constexpr const char* kMessageKey = "error_message";

// "shop|no price" gives "shop". Without a bar, `find` returns `npos` and the whole title is the
// tag. A bar at the start is skipped and the rest is kept, so "|shop|x" gives "shop|x".
std::string TagOf(Text title) {
    const std::size_t bar = title.find('|');
    return bar == 0 ? title.substr(1) : title.substr(0, bar);
}

// Reports are made on any thread, so nothing here is autoreleased.
Report MakeReport(Text title, Text message, Text owner) {
    const auto params = MakeRef<EngineDictionary>();
    tree::Set(params, kMessageKey, message);
    tree::Set(params, "error_tag", TagOf(title));
    tree::Set(params, "owner_id", owner);
    return MakeRef<TWInhouseErrorQueueObject>(params);
}

// The details become JSON text, which is escaped because it travels as a string value; the prefix
// is put in front unescaped.
Report MakeReport(Text title, Text prefix, const EngineDictionary* details, Text owner) {
    Report report = MakeReport(title, "", owner);
    tree::Set(report->getParams(), kMessageKey, prefix + EscapeJsonText(VLSJSONParser::GetJsonString(details)));
    return report;
}

void RequestSend() { PostReplacing(TWInhouseErrorEvents::CallErrorTracking()); }

// Reports come from any thread, so the first of them may be the one that makes the tracker.
std::mutex& InstanceMutex() {
    static std::mutex mutex;
    return mutex;
}

Ref<TWInhouseErrorTracker>& InhouseErrorTrackerInstance() {
    // The holder is never deleted, so no destructor of the tracker runs while the process exits.
    static auto* instance = new Ref<TWInhouseErrorTracker>;
    return *instance;
}

} // namespace

TWInhouseErrorTracker* TWInhouseErrorTracker::GetInstance() {
    // Covers both the check and the creation, or two threads could each make a tracker. The
    // constructor runs under this lock, and a `std::mutex` can't be locked twice by one thread, so
    // nothing in the constructor may call `GetInstance`.
    const std::lock_guard lock(InstanceMutex());
    Ref<TWInhouseErrorTracker>& instance = InhouseErrorTrackerInstance();
    if (!instance) instance = Ref<TWInhouseErrorTracker>::Adopt(new TWInhouseErrorTracker);
    return instance;
}

void TWInhouseErrorTracker::Purge() {
    const std::lock_guard lock(InstanceMutex());
    InhouseErrorTrackerInstance() = nullptr;
}

TWInhouseErrorTracker::TWInhouseErrorTracker()
    : url(GetSettings().errorTrackerUrl), userAgent(VLSFileSaverAdapter::GetUserAgent()) {
    // Read before the observers are registered, so that saved reports stand ahead of new ones.
    RestoreQueue();
    Observe(TWInhouseErrorEvents::AddToQueue(), this, &TWInhouseErrorTracker::AddToQueue);
    Observe(TWInhouseErrorEvents::CallErrorTracking(), this, &TWInhouseErrorTracker::ProcessFirstQueuedObject);
    Observe(TWInhouseErrorEvents::ErrorTrackingCalled(), this, &TWInhouseErrorTracker::TrackCompleted);
}

void TWInhouseErrorTracker::Initialize(Text newUserId, Text newAppId, Text newPlatform, Text newVersion) {
    userId = newUserId;
    appId = newAppId;
    platform = newPlatform;
    version = newVersion;
    // Later calls just replace the ids, which apply from the next send on.
    if (!std::exchange(initialized, true)) RequestSend();
}

// `inFlight` implies that the front report exists and has a transfer, since a report is removed
// only after the flag is cleared. If that transfer has finished, its reply may be among the
// cleared notifications, so the report is sent again.
void TWInhouseErrorTracker::RecoverAfterReload() {
    // A transfer that is still running will answer by itself.
    if (inFlight && reports.front()->getPostDataConnection()->HasFinished()) inFlight = false;
    if (initialized) RequestSend();
}

void TWInhouseErrorTracker::TrackErrorMessage(Text title, Text message, Text owner) {
    Post(TWInhouseErrorEvents::AddToQueue(), MakeReport(title, message, owner));
}

void TWInhouseErrorTracker::TrackErrorMessage(Text title, EngineDictionary* details, Text owner) {
    TrackErrorMessage(title, "", details, owner);
}

void TWInhouseErrorTracker::TrackErrorMessage(Text title, Text prefix, EngineDictionary* details, Text owner) {
    Post(TWInhouseErrorEvents::AddToQueue(), MakeReport(title, prefix, details, owner));
}

// Changes the deque directly, and the deque has no lock.
void TWInhouseErrorTracker::TrackErrorMessageFromMainThread(Text title, Text message, Text owner) {
    AddToQueue(MakeReport(title, message, owner));
}

void TWInhouseErrorTracker::TrackErrorMessageFromMainThread(Text title, EngineDictionary* details, Text owner) {
    TrackErrorMessageFromMainThread(title, "", details, owner);
}

void TWInhouseErrorTracker::TrackErrorMessageFromMainThread(Text title, Text prefix, EngineDictionary* details,
                                                            Text owner) {
    AddToQueue(MakeReport(title, prefix, details, owner));
}

void TWInhouseErrorTracker::AddToQueue(TWInhouseErrorQueueObject* report) {
    if (!report) return;
    // During a transfer no request is needed, as `TrackCompleted` moves on by itself; before
    // `Initialize`, that call will make it.
    if (initialized && !inFlight) RequestSend();
    reports.emplace_back(report);
    SaveQueue();
}

void TWInhouseErrorTracker::ProcessFirstQueuedObject() {
    if (inFlight || !initialized) return;
    if (reports.empty()) {
        engine::Log("[TWInhouseErrorTracker] no more errors in queue");
        return;
    }
    // Must be read before `CallToServer`, which sets the connection.
    const bool isRetry = reports.front()->getPostDataConnection() != nullptr;
    inFlight = true;
    reports.front()->CallToServer(url, appId, userId, platform, version, userAgent);
    // A first send takes the report out of the file: with A and B queued, the file now holds B
    // alone. On a retry it is already absent.
    if (!isRetry) SaveQueue();
}

void TWInhouseErrorTracker::TrackCompleted(EngineString* reply) {
    // A reply that nobody waits for must not remove a report.
    if (!std::exchange(inFlight, false)) return;
    engine::Log("TWInhouseErrorTracker::TrackCompleted %s", tree::Text(reply).c_str());
    // The failed report stays at the front, so it is tried again before any later one.
    if (tree::Text(reply) == kHTTPClientError) return RequestSend();
    reports.pop_front();
    SaveQueue();
    ProcessFirstQueuedObject();
}

void TWInhouseErrorTracker::RestoreQueue() {
    std::string damage;
    const EngineArray* saved = ReadQueueFile(kErrorQueueFile, damage);
    for (EngineDictionary* params : tree::Each<EngineDictionary>(saved)) {
        reports.push_back(MakeRef<TWInhouseErrorQueueObject>(params));
    }
    if (!saved) SaveQueue();
    // Told to the tracker itself, as the one that reports for everyone is this one, still being made.
    if (!damage.empty()) {
        TrackErrorMessage(velisto::saved_documents::kDamagedTitle,
                          velisto::saved_documents::DamageMessage(kErrorQueueFile, damage), GetSettings().errorOwner);
    }
}

// A report waiting for its retry is thus held in memory alone.
void TWInhouseErrorTracker::SaveQueue() const {
    // A report that has gone out once is left out: the end of the process must not make it arrive twice.
    const auto unsent = MakeRef<EngineArray>();
    for (const Report& report : reports) {
        if (!report->getPostDataConnection()) unsent->Add(report->getParams());
    }
    WriteQueueFile(kErrorQueueFile, *unsent);
}

} // namespace tarnwick
