#pragma once

#include "engine/base/Ref.h"
#include "services/analytics/AnalyticsTypes.h"

#include <ctime>
#include <deque>

class EngineString;

namespace velisto {
class VLSHTTPClient;
class VLSTimer;
} // namespace velisto

namespace tarnwick {

/// Turns analytics events into JSON, keeps them in a queue that survives restarts, and posts them in signed batches,
/// one at a time. It also keeps the analytics session and the estimate of the server's clock.
class TWInHouseAnalytics : public EngineObject {
public:
    using Text = const std::string&;

    TWInHouseAnalytics();
    ~TWInHouseAnalytics() override;

    void Initialize(Text newAppId, Text newUserId, Text newFbId, Text newPlatform, Text newUrl, Text newVersion);

    /// A session needs a user.
    void StartSession();
    void StopSession();
    bool GetSessionStarted() const { return sessionStarted; }
    Text GetSessionId() const { return sessionId; }
    /// Seconds in the foreground.
    long GetSessionLength() const;
    void ResetLocalTimer();

    /// Also begins a new session id.
    void SetServerTimeStamp(long serverTime);
    /// Refuses a time that is more than 48 hours from the device's.
    bool UpdateServerTimeStamp(long serverTime);
    long GetCurrentServerTime() const;

    /// Queues the event; it leaves with a later batch.
    void TrackInhouseAnalytics(const AnalyticsRecord& record);
    void ProcessQueue();
    void SaveQueuedData() const;
    void RecoverAfterReload();

    Text GetUserId() const { return userId; }
    void SetUserID(Text value) { userId = value; }
    void setFBID(Text value) { fbId = value; }
    void setBlobID(Text value) { blobId = value; }
    void setMonetizationFactor(Text value) { monetizationFactor = value; }

private:
    void RestoreQueue();
    void ResumeAfterStop();
    bool StoppedForLong() const;
    void BeginNewSessionId();
    void ArmSendTimer();
    void RestartTimer();
    std::string WriteEvent(const AnalyticsRecord& record) const;
    void JoinBatchAtHead();
    void SetBatchInHead(bool value);
    void Response(EngineString* reply);

    /// One event each, except that the head may be a batch.
    std::deque<std::string> queue;
    /// The head is a batch that the server has not accepted yet; it is resent unchanged.
    bool batchInHead = false;
    Ref<velisto::VLSHTTPClient> postDataConnection;
    Ref<velisto::VLSTimer> restartTimer;

    bool sessionStarted = false;
    std::string sessionId;
    long eventCounter = 0;
    long secondsBeforeResume = 0;
    std::time_t resumeTime = 0;
    /// 0 when no stop is pending.
    std::time_t stopTime = 0;
    long serverTimeStamp = 0;
    std::time_t localTimeAtStamp = 0;

    std::string url;
    std::string appId;
    std::string userId;
    std::string blobId;
    std::string fbId;
    std::string platform;
    std::string version;
    std::string monetizationFactor;
};

} // namespace tarnwick
