#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>
#include <string>

namespace velisto {
class VLSTimer;
}

namespace tarnwick {

class LTEMEventVO;

/// The base of the records that a limited-time event carries: it reads their shared timing, decides whether the
/// event runs now, and keeps the one timer that switches it on or off. It finds its envelope through the event
/// manager each time, by the event id.
class LTAbstractEventVO : public TWBasicVO {
public:
    /// How an event's time is counted.
    enum Availability {
        kAlways = 0,
        kShortTerm = 1,
        kScheduledLocal = 2,
        kScheduledAbsolute = 3,
        kRepeatingShortTerm = 4,
    };
    static constexpr const char* kEventEnabled = "LTEventManagerEvents::EventEnabled";
    static constexpr const char* kEventDisabled = "LTEventManagerEvents::EventDisabled";
    static constexpr const char* kShortTermStore = "SHORT_TERM_TIME";
    static constexpr const char* kRepeatStore = "SHORT_TERM_REPEAT_TIME";
    /// Single offers: ended.
    static constexpr int kOfferEnded = 2;

    ~LTAbstractEventVO() override;

    void SetVOVariables() override;
    void SetVODictionary() override;
    virtual void SetLTEVOVariables() = 0;
    virtual void SetLTEVODictionary() = 0;
    /// Runs every time the event is switched on.
    virtual void EventEnabled() {}
    virtual void LTEventOnBackground() {}

    /// Sets the event up once its assets are ready; true when it runs now.
    bool SetLTEventID(const std::string& id);
    bool InitAndEnable(bool canEnableSuccessive);
    void EnableSuccessiveEvent();
    void OfferEnabled();
    void OfferDisabled();
    /// Starts a short-term offer's countdown at its first showing; the offset moves its start.
    void StartShortEventTimer(std::int64_t offset);
    /// Sets up one single offer of a multi-product offer.
    void InitSubEvent(int index);
    void SubOfferEnabled();
    void SubOfferDisabled();
    bool CheckAvailablity() const;
    std::int64_t GetRemainingTime() const;
    void ClearLocalEventData();
    void UpdateLTEMVO() { SetVODictionary(); }

    const std::string& GetEventID() const { return eventID; }
    int GetAvailabilityType() const { return availabilityType; }
    velisto::VLSTimer* getOfferTimer() const { return offerTimer; }
    void setOfferTimer(velisto::VLSTimer* timer);
    int GetOfferStatus() const { return offerStatus; }
    std::int64_t GetShortTermEndTime() const { return shortTermEndTime; }
    std::int64_t GetOfferDuration() const { return offerDuration; }
    const std::string& GetResourceName() const { return resourceName; }
    const std::string& GetSaleAnalyticsName() const { return saleAnalyticsName; }
    bool IsNPSSale() const { return isNPSSale; }
    bool IsSubscriptionSale() const { return isSubscriptionSale; }

protected:
    void ReplaceOfferTimer(std::int64_t seconds, void (LTAbstractEventVO::*handler)());
    /// The envelope of this record, from the event manager; null when it knows none.
    LTEMEventVO* Envelope() const;
    /// Posts with the envelope as object.
    void PostWithEnvelope(const char* name) const;

    Ref<velisto::VLSTimer> offerTimer;
    std::string eventID;
    int subOfferIndex = 0;
    int offerStatus = 0;
    int availabilityType = kAlways;
    std::int64_t shortTermRepeatDelay = 0;
    bool enableSuccessiveness = false;
    std::int64_t offerDuration = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int64_t shortTermEndTime = 0;
    std::string resourceName;
    std::string saleAnalyticsName;
    bool isNPSSale = false;
    bool isSubscriptionSale = false;
    Ref<EngineArray> placement;

private:
    bool SetUpShortTerm(bool repeating);
    bool SetUpScheduled();
    /// Steps that follow a set-up: a used-up event moves on to the next of its chain, any other is switched on.
    bool EnableUnlessUsedUp(LTEMEventVO* envelope);
    /// Whether a type-4 entry that was shown may start again.
    bool RepeatIsDue(const EngineDictionary& entry) const;
};

} // namespace tarnwick
