#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <deque>
#include <string>

class EngineString;

namespace velisto {
class VLSHTTPClient;
}

namespace tarnwick {

/// Queues what happens to sales (requested, shown, a pack clicked or bought) and posts the queue in batches to the
/// sale tracker, which answers with the number of events that it took. Events that it did not take go again.
class TWSaleEvent : public EngineObject {
public:
    static constexpr const char* kAnalyticsResponse = "TWSaleEvent::AnalyticsResponse";

    /// One event, as it is sent.
    struct TWSaleEventQueueData {
        std::string eventName;
        std::string eventAction;
        std::string saleId;
        std::string eventId;
        std::string packId;
        std::string dollarValue;
        std::string sessionId;
        std::string counter;
        std::string tier;
        std::int64_t serverTime = 0;

        /// Every value is a JSON string.
        std::string GetJson() const;
    };

    TWSaleEvent();
    ~TWSaleEvent() override;

    void TrackRequest(const std::string& name, const std::string& saleId, const std::string& eventId,
                      const std::string& tier);
    void TrackImpression(const std::string& name, const std::string& saleId, const std::string& eventId,
                         const std::string& tier);
    void TrackClick(const std::string& name, const std::string& saleId, const std::string& eventId,
                    const std::string& packId, const std::string& dollarValue, const std::string& tier);
    void TrackPurchase(const std::string& name, const std::string& saleId, const std::string& eventId,
                       const std::string& packId, const std::string& dollarValue, const std::string& tier);

    /// The running event number, counted up by every call; the first is 0.
    int GetCounter() { return eventCounter++; }
    /// Sends one batch, unless one is on its way: the events of a batch that was not wholly taken, or else every
    /// queued event.
    void TrackQueue();
    /// The tracker's answer, or the client's "ERROR".
    void TrackQueueResponse(EngineString* answer);

    const std::string& getUrl() const { return url; }
    void setUrl(const std::string& value) { url = value; }
    const std::string& getUserAgent() const { return userAgent; }
    void setUserAgent(const std::string& value) { userAgent = value; }
    velisto::VLSHTTPClient* getPostDataConnection() const { return postDataConnection; }
    void setPostDataConnection(velisto::VLSHTTPClient* client);

    std::size_t PendingCount() const { return pendingEvents.size(); }
    std::size_t SentCount() const { return sentEvents.size(); }
    bool IsPostInFlight() const { return isPostInFlight; }

private:
    void Queue(const std::string& action, const std::string& name, const std::string& saleId,
               const std::string& eventId, const std::string& packId, const std::string& dollarValue,
               const std::string& tier);

    bool isPostInFlight = false;
    int eventCounter = 0;
    std::deque<TWSaleEventQueueData> pendingEvents;
    std::deque<TWSaleEventQueueData> sentEvents;
    std::string url;
    std::string userAgent;
    Ref<velisto::VLSHTTPClient> postDataConnection;
};

} // namespace tarnwick
