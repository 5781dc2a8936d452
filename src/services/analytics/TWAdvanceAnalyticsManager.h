#pragma once

#include "services/analytics/LocalStorage.h"
#include "services/analytics/TWAnalyticsEvent.h"

class EngineString;

namespace tarnwick {

struct TWAppPlatform {
    static constexpr const char* PLATFORM_NONE = "";
    static constexpr const char* PLATFORM_CANVAS = "P_CANVAS";
    static constexpr const char* PLATFORM_IOS = "P_IOS";
    static constexpr const char* PLATFORM_ANDROID = "P_ANDROID";
    static constexpr const char* PLATFORM_AMAZON = "P_AMAZON";
    static constexpr const char* PLATFORM_SAMSUNG = "P_SAMSUNG";
};

/// A second tracker, for apps that switch it on. It queues compact event lines, folds currency flows into summaries,
/// keeps both in the user defaults, and posts everything on a timer with its times corrected to the server's clock.
class TWAdvanceAnalyticsManager : public EngineObject {
public:
    using Text = const std::string&;

    TWAdvanceAnalyticsManager();
    /// Both endpoints lie under `baseUrl`.
    explicit TWAdvanceAnalyticsManager(Text baseUrl);

    /// Refused once the session has started.
    void Initialize(Text newAppId, Text newPlatform, Text newUserId, Text newVersion, int intervalSeconds);
    /// Needs a user. Events from before it are dropped.
    void StartSession();
    bool GetSessionStarted() const { return sessionStarted; }
    Text GetUserId() const { return userId; }
    void SetUserID(Text newUserId);
    void SetServerURL(Text url) { eventUrl = url; }
    void SetServerTimeURL(Text url) { serverTimeUrl = url; }

    /// Only the start-up and install events are standard.
    void TrackStandardEvent(Text name);
    void TrackLevelUp(int first, int second, int third);
    void TrackLoadingStart();
    void TrackLoadingComplete();
    void TrackActivityStart(Text name, Text second, Text third);
    void TrackActivityEnd(Text name, long duration, Text third);
    void TrackPurchase(Text second, Text first);
    void TrackCoinSource(int amount) { AddToTally(LocalStorage::kCoinSource, amount); }
    void TrackCoinSink(int amount) { AddToTally(LocalStorage::kCoinSink, amount); }
    void TrackSecondarySource(int amount) { AddToTally(LocalStorage::kSecondarySource, amount); }
    void TrackSecondarySink(int amount) { AddToTally(LocalStorage::kSecondarySink, amount); }

    /// While set, only `flushData` stores anything.
    void SetManualFlushEnabled(bool enabled) { manualFlush = enabled; }
    void flushData() { WriteToLocalStorage(); }
    void WriteToLocalStorage() const;
    void ReadFromLocalStorage();

protected:
    void BeginSession();

private:
    static std::string GenerateRandomSessionID(Text user);

    std::string StorageKey() const;
    void StoreUnlessManual() const;
    void AddEventToQueue(Ref<TWAnalyticsEvent> event);
    void AddToTally(LocalStorage::Flow flow, int amount);
    void SummarizeSourcesAndSinks();
    std::vector<std::string> EventLines(long timeOffset) const;
    void TimerSync();
    void ReportEventsToBackEnd();
    void OnTimeRequestComplete(EngineString* reply);
    void OnTimeRequestError();
    void OnRequestComplete(EngineString* reply);
    void OnRequestError(EngineString* reply);

    std::string serverTimeUrl;
    std::string eventUrl;
    std::string appId;
    std::string platform = TWAppPlatform::PLATFORM_NONE;
    std::string userId;
    std::string version;
    std::string sessionId;
    int sendIntervalSeconds = 30;

    std::vector<Ref<TWAnalyticsEvent>> events;
    LocalStorage::Tallies tallies;
    /// How many events, from the head, the request in flight carries.
    int sentCount = 0;

    bool sessionStarted = false;
    bool requestInFlight = false;
    bool offsetReady = false;
    bool manualFlush = false;
    /// The server's clock less the device's.
    long clockOffset = 0;
    std::time_t sessionStart;
    std::time_t loadingStart;
};

} // namespace tarnwick
