#pragma once

#include "engine/base/EngineDictionary.h"

#include <cstdint>
#include <string>

namespace velisto {

/// The running marketing events, fetched during loading, with their countdowns on the server's clock.
class MEConfigManager : public EngineObject {
public:
    static constexpr const char* SLOTS_PREVIEW_EVENT = "slotsPreview";
    static constexpr const char* SLOTS_FEATURED_EVENT = "slotsFeatured";
    static constexpr const char* PREVIEW = "preview";
    static constexpr const char* FEATURED = "featured";

    static MEConfigManager* GetInstance();

    void InitManager() { GetAllMarketingEvents(); }
    void ReInitManager() { GetAllMarketingEvents(); }
    void GetAllMarketingEvents();
    void GetAllMarketingEventsSuccess(EngineDictionary* reply);
    void GetAllMarketingEventsFailure(EngineObject* failure);

    /// Null for an unknown event.
    EngineDictionary* GetEventData(const std::string& eventName) const;
    /// In seconds; below 1 once the event is over, 0 for an unknown one.
    std::int64_t GetRemainingTimeForEvent(const std::string& eventName) const;

    EngineDictionary* getMarketingEventsResponse() const { return events; }
    void setMarketingEventsResponse(EngineDictionary* dictionary) { events = dictionary; }
    std::int64_t getResponseReceivedServerTime() const { return receivedServerTime; }
    void setResponseReceivedServerTime(std::int64_t seconds) { receivedServerTime = seconds; }

private:
    Ref<EngineDictionary> events;
    std::int64_t receivedServerTime = 0;
};

} // namespace velisto
