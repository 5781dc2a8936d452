#pragma once

#include "engine/base/Ref.h"

#include <deque>
#include <string>

class EngineDictionary;
class EngineString;

namespace tarnwick {

class TWInhouseErrorQueueObject;

struct TWInhouseErrorEvents {
    static const char* AddToQueue() { return "TWInhouseErrorEvents::AddToQueue"; }
    static const char* CallErrorTracking() { return "TWInhouseErrorEvents::CallErrorTracking"; }
    static const char* ErrorTrackingCalled() { return "TWInhouseErrorEvents::ErrorTrackingCalled"; }
};

/// Sends reports of failures to the operators, one at a time and oldest first. Reports that have not been sent yet
/// are kept in a file, so they survive a restart.
class TWInhouseErrorTracker : public EngineObject {
public:
    using Text = const std::string&;

    static TWInhouseErrorTracker* GetInstance();
    /// Drops the tracker with the reports it has not sent and the one on its way; the next `GetInstance` reads the
    /// file of unsent reports again. Main loop only, with no worker left that may report.
    static void Purge();
    TWInhouseErrorTracker();

    /// Nothing is sent before the first call. A report carries the ids of the moment that it is sent.
    void Initialize(Text newUserId, Text newAppId, Text newPlatform, Text newVersion);

    /// Call after the queued notifications were cleared: the sender may have been waiting for one of them.
    void RecoverAfterReload();

    /// Safe from any thread. Only the part of `title` before a "|" becomes the report's tag.
    void TrackErrorMessage(Text title, Text message, Text owner);
    void TrackErrorMessage(Text title, EngineDictionary* details, Text owner);
    void TrackErrorMessage(Text title, Text prefix, EngineDictionary* details, Text owner);

    /// The same, queued at once.
    void TrackErrorMessageFromMainThread(Text title, Text message, Text owner);
    void TrackErrorMessageFromMainThread(Text title, EngineDictionary* details, Text owner);
    void TrackErrorMessageFromMainThread(Text title, Text prefix, EngineDictionary* details, Text owner);

private:
    void AddToQueue(TWInhouseErrorQueueObject* report);
    void ProcessFirstQueuedObject();
    void TrackCompleted(EngineString* reply);
    void RestoreQueue();
    void SaveQueue() const;

    bool initialized = false;
    bool inFlight = false;
    std::string url;
    std::string appId;
    std::string userId;
    std::string userAgent;
    std::string platform;
    std::string version;
    std::deque<Ref<TWInhouseErrorQueueObject>> reports;
};

} // namespace tarnwick
