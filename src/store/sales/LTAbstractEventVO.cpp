/*
 * Decides whether a limited-time event runs now and keeps one timer for its next change.
 * SetLTEventID stores the id that finds the envelope, InitAndEnable applies the rule of the
 * event's type, and EnableUnlessUsedUp then announces the event or moves on to its child.
 * Short-term offers keep their end time in user defaults: set-up writes zeros and
 * StartShortEventTimer later fills in the real end, so set-up has to come first. Single offers go
 * through InitSubEvent instead and keep their state in offerStatus.
 */
#include "store/sales/LTAbstractEventVO.h"

#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSTimer.h"
#include "foundation/VLSUserDefaults.h"
#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTEventManager.h"
#include "store/sales/LTEventTime.h"

namespace tarnwick {
namespace {

using lt_time::DeviceTime;
using lt_time::LocalTime;

constexpr char kExpiry[] = "expiryTime";
constexpr char kLastEnabled[] = "lastEnabledTime";

/// The dictionary stored under the key, made and stored when there is none.
EngineDictionary* Store(const char* key, bool create) {
    EngineDictionary* store = tree::Dictionary(velisto::UserDefaults().getEngineObject(key));
    // With create false a missing store stays missing and the result is null, which callers have
    // to check.
    if (!store && create) {
        store = EngineDictionary::Create();
        velisto::UserDefaults().setEngineObject(store, key);
    }
    return store;
}

void SetTime(EngineDictionary& entry, const char* key, std::int64_t seconds) {
    entry.Set(key, velisto::VLSString::createWithLongLong(seconds));
}

EngineDictionary* NewEntry(std::initializer_list<const char*> keys, std::int64_t seconds) {
    EngineDictionary* entry = EngineDictionary::Create();
    for (const char* key : keys) SetTime(*entry, key, seconds);
    return entry;
}

} // namespace

// The timer's callback is bound to this object, so the timer must not outlive it.
LTAbstractEventVO::~LTAbstractEventVO() { lt_time::DropTimer(offerTimer); }

void LTAbstractEventVO::SetVOVariables() {
    SetVOVariable(availabilityType, "availabilityType");
    SetVOVariable(shortTermRepeatDelay, "shortTermRepeatDelay");
    SetVOVariable(enableSuccessiveness, "enableSuccessiveness", true);
    SetVOVariable(offerDuration, "offerDuration");
    SetVOVariable(startTime, "startTime");
    SetVOVariable(endTime, "endTime");
    SetVOVariable(resourceName, "resourceName");
    SetVOVariable(isNPSSale, "isNPSSale", true);
    SetVOVariable(isSubscriptionSale, "isSubscriptionSale");
    SetVOVariable(saleAnalyticsName, "saleAnalyticsName", true);
    SetVOVariable(placement, "placement");
    // The subclass reads its own fields last, when the shared timing is already in place.
    SetLTEVOVariables();
}

void LTAbstractEventVO::SetVODictionary() {
    SetVODict(availabilityType, "availabilityType");
    SetVODict(shortTermRepeatDelay, "shortTermRepeatDelay");
    if (enableSuccessiveness) SetVODict(enableSuccessiveness, "enableSuccessiveness");
    SetVODict(offerDuration, "offerDuration");
    SetVODict(startTime, "startTime");
    SetVODict(endTime, "endTime");
    SetVODict(resourceName, "resourceName");
    SetVODict(isNPSSale, "isNPSSale");
    SetVODict(isSubscriptionSale, "isSubscriptionSale");
    SetVODict(saleAnalyticsName, "saleAnalyticsName");
    SetVODict(placement.Get(), "placement");
    SetLTEVODictionary();
}

void LTAbstractEventVO::setOfferTimer(velisto::VLSTimer* timer) {
    if (timer != offerTimer.Get()) offerTimer = timer;
}

// Start and end share one timer slot, so setting the next deadline gives up the one before it.
void LTAbstractEventVO::ReplaceOfferTimer(std::int64_t seconds, void (LTAbstractEventVO::*handler)()) {
    lt_time::ReplaceTimer(offerTimer, seconds, Callback(this, handler));
}

LTEMEventVO* LTAbstractEventVO::Envelope() const { return LTEventManager::GetEventData(eventID); }

void LTAbstractEventVO::PostWithEnvelope(const char* name) const { velisto::Post(name, Envelope()); }

bool LTAbstractEventVO::SetLTEventID(const std::string& id) {
    // Has to come first: Envelope searches by this id. A false result can also mean that a
    // scheduled event is still to come, with its start timer already running.
    eventID = id;
    LTEMEventVO* envelope = Envelope();
    if (!envelope) {
        const EngineDictionary* events = LTEventManager::GetInstance()->getEvents();
        const std::string message =
            events ? "[getEvents()] for _mLTEventID:" + id + " ->" + velisto::VLSJSONParser::GetJsonString(events)
                   : "[getEvents()] NULL for _mLTEventID:" + id;
        velisto::ReportErrorFromMainThread("LTAbstractEventVO::SetLTEventID()", message);
        return false;
    }
    if (!InitAndEnable(envelope->getCanEnableSuccessiveEvent())) return false;
    return EnableUnlessUsedUp(envelope);
}

bool LTAbstractEventVO::EnableUnlessUsedUp(LTEMEventVO* envelope) {
    // Holds a reference while observers and the child event run, in case one of them releases the
    // envelope.
    Ref<LTEMEventVO> held = envelope;
    if (envelope->IsUsedUp()) {
        // InitAndEnable may have just started a timer for this event; OfferDisabled drops it
        // before the child takes over.
        OfferDisabled();
        envelope->EnableChildEvent();
        return false;
    }
    velisto::Post(kEventEnabled, envelope);
    EventEnabled();
    return true;
}

void LTAbstractEventVO::EnableSuccessiveEvent() {
    // Passing true gets past the chain check in InitAndEnable, because the event before this one
    // has made way.
    if (!enableSuccessiveness || !InitAndEnable(true)) return;
    if (LTEMEventVO* envelope = Envelope()) EnableUnlessUsedUp(envelope);
}

bool LTAbstractEventVO::InitAndEnable(bool canEnableSuccessive) {
    // A chained event waits for the one before it.
    if (enableSuccessiveness && !canEnableSuccessive) return false;
    switch (availabilityType) {
    case kAlways: return true;
    case kShortTerm: return SetUpShortTerm(false);
    case kRepeatingShortTerm: return SetUpShortTerm(true);
    case kScheduledLocal:
    case kScheduledAbsolute: return SetUpScheduled();
    default: return false;
    }
}

// The last-enabled field holds the end of the last showing, not its start. With a delay of 86400
// and a duration of 3600, a showing from 0 to 3600 is due again once 82800 seconds have passed
// since its end, at 86400.
bool LTAbstractEventVO::RepeatIsDue(const EngineDictionary& entry) const {
    // The next showing starts `shortTermRepeatDelay` after the start of the last one, which ended `offerDuration`
    // after it started.
    return DeviceTime() - tree::Int64(&entry, kLastEnabled) >= shortTermRepeatDelay - offerDuration;
}

bool LTAbstractEventVO::SetUpShortTerm(bool repeating) {
    const std::int64_t now = DeviceTime();
    LTEMEventVO* envelope = Envelope();
    const std::string key = envelope ? envelope->eventId : eventID;
    EngineDictionary* store = Store(repeating ? kRepeatStore : kShortTermStore, true);
    EngineDictionary* entry = tree::Dictionary(store, key);
    const std::int64_t expiry = tree::Int64(entry, kExpiry);
    // An expiry of 0 marks an offer that was set up but not yet shown, so it starts over with its
    // full duration. A repeating offer also starts over once it has expired and its delay has
    // passed.
    const bool fresh = !entry || expiry == 0 || (repeating && expiry < now && RepeatIsDue(*entry));
    if (fresh) {
        store->Set(key, repeating ? NewEntry({kExpiry, kLastEnabled}, 0) : NewEntry({kExpiry}, 0));
        velisto::UserDefaults().setEngineObject(store, repeating ? kRepeatStore : kShortTermStore);
        ReplaceOfferTimer(offerDuration, &LTAbstractEventVO::OfferDisabled);
        velisto::UserDefaults().synchronize();
        // Zero means that the countdown has not begun: GetRemainingTime then gives the whole
        // offerDuration, and StartShortEventTimer may still set the end.
        shortTermEndTime = 0;
        return true;
    }
    // Reached by a one-time offer that has run out, or by a repeating one still waiting for its
    // next turn.
    if (expiry < now) {
        // Only this event is over: the countdowns of the others stay.
        velisto::UserDefaults().synchronize();
        PostWithEnvelope(kEventDisabled);
        return false;
    }
    // Continues a countdown from an earlier set-up. With an expiry of 10000 and a clock at 9400,
    // the duration becomes 600 and the end time comes out at 10000 again.
    offerDuration = expiry - now;
    ReplaceOfferTimer(offerDuration, &LTAbstractEventVO::OfferDisabled);
    shortTermEndTime = now + offerDuration;
    return true;
}

// Both ends of the schedule are inclusive. For a start of 1000 and an end of 5000, a clock at 400
// sets a 600-second timer to OfferEnabled and returns false, 2000 sets a 3000-second timer to
// OfferDisabled, and 5001 returns false with no timer.
bool LTAbstractEventVO::SetUpScheduled() {
    const std::int64_t now = availabilityType == kScheduledLocal ? LocalTime() : DeviceTime();
    if (now < startTime) {
        ReplaceOfferTimer(startTime - now, &LTAbstractEventVO::OfferEnabled);
        return false;
    }
    if (now > endTime) return false;
    ReplaceOfferTimer(endTime - now, &LTAbstractEventVO::OfferDisabled);
    return true;
}

void LTAbstractEventVO::OfferEnabled() {
    lt_time::DropTimer(offerTimer);
    PostWithEnvelope(kEventEnabled);
    EventEnabled();
    // Once started, a schedule of either kind runs to its end by the local clock.
    const std::int64_t now = LocalTime();
    if (now < endTime) ReplaceOfferTimer(endTime - now, &LTAbstractEventVO::OfferDisabled);
}

void LTAbstractEventVO::OfferDisabled() {
    lt_time::DropTimer(offerTimer);
    PostWithEnvelope(kEventDisabled);
}

// Works on the envelope's main record and its stored entry, which may belong to another object
// than this one. It does nothing when SetUpShortTerm has not made the entry.
void LTAbstractEventVO::StartShortEventTimer(std::int64_t offset) {
    if (availabilityType != kShortTerm && availabilityType != kRepeatingShortTerm) return;
    const bool repeating = availabilityType == kRepeatingShortTerm;
    EngineDictionary* store = Store(repeating ? kRepeatStore : kShortTermStore, false);
    LTEMEventVO* envelope = Envelope();
    if (!store || !envelope) return;
    LTAbstractEventVO* record = envelope->getLTMEventVO();
    EngineDictionary* entry = tree::Dictionary(store, envelope->eventId);
    // A nonzero end time means that the countdown is already running, so showing the offer again
    // doesn't extend it.
    if (!record || record->shortTermEndTime != 0 || !entry) return;
    // At a clock of 10000, an offset of 5 and a duration of 3600 give an end of 13605.
    const std::int64_t end = DeviceTime() + offset + record->offerDuration;
    SetTime(*entry, kExpiry, end);
    // Stores the end, as RepeatIsDue counts the wait from there.
    if (repeating) SetTime(*entry, kLastEnabled, end);
    record->shortTermEndTime = end;
    velisto::UserDefaults().setEngineObject(store, repeating ? kRepeatStore : kShortTermStore);
    velisto::UserDefaults().synchronize();
}

void LTAbstractEventVO::InitSubEvent(int index) {
    subOfferIndex = index;
    if (availabilityType == kShortTerm) {
        const std::int64_t now = DeviceTime();
        LTEMEventVO* envelope = Envelope();
        EngineDictionary* store = Store(kShortTermStore, true);
        // Gives single offers of one event separate entries: event "sale" with index 2 uses the
        // key "salesub2".
        const std::string key = (envelope ? envelope->eventId : eventID) + "sub" + std::to_string(index);
        const EngineDictionary* entry = tree::Dictionary(store, key);
        if (!entry) {
            // Unlike a whole event, a single offer gets its real end at set-up, so its countdown
            // doesn't wait for a first showing.
            store->Set(key, NewEntry({kExpiry}, now + offerDuration));
            velisto::UserDefaults().setEngineObject(store, kShortTermStore);
            offerStatus = 1;
            ReplaceOfferTimer(offerDuration, &LTAbstractEventVO::SubOfferDisabled);
            velisto::UserDefaults().synchronize();
        } else if (tree::Int64(entry, kExpiry) >= now) {
            // A later set-up resumes with the time left instead of a new full duration.
            offerDuration = tree::Int64(entry, kExpiry) - now;
            offerStatus = 1;
            ReplaceOfferTimer(offerDuration, &LTAbstractEventVO::SubOfferDisabled);
        } else {
            offerStatus = kOfferEnded;
            velisto::UserDefaults().synchronize();
        }
        shortTermEndTime = now + offerDuration;
        return;
    }
    // Always-on and repeating offers get no timer here, and their offerStatus stays as it was.
    if (availabilityType != kScheduledLocal && availabilityType != kScheduledAbsolute) return;
    const std::int64_t now = availabilityType == kScheduledLocal ? LocalTime() : DeviceTime();
    if (now < startTime) {
        ReplaceOfferTimer(startTime - now, &LTAbstractEventVO::SubOfferEnabled);
    } else {
        ReplaceOfferTimer(endTime - now, &LTAbstractEventVO::SubOfferDisabled);
    }
}

void LTAbstractEventVO::SubOfferEnabled() {
    lt_time::DropTimer(offerTimer);
    // Calls the hook directly, without the kEventEnabled post that OfferEnabled sends for a whole
    // event.
    EventEnabled();
    // As a whole event's: the local clock, whichever clock started it.
    const std::int64_t now = LocalTime();
    if (now >= endTime) return;
    ReplaceOfferTimer(endTime - now, &LTAbstractEventVO::SubOfferDisabled);
    offerStatus = 1;
}

void LTAbstractEventVO::SubOfferDisabled() {
    lt_time::DropTimer(offerTimer);
    // Ends this offer alone: no kEventDisabled is posted, so the change shows only in offerStatus.
    offerStatus = kOfferEnded;
}

bool LTAbstractEventVO::CheckAvailablity() const {
    switch (availabilityType) {
    case kAlways: return true;
    case kShortTerm:
    // A short-term offer whose countdown has not begun counts as available.
    case kRepeatingShortTerm: return shortTermEndTime == 0 || shortTermEndTime >= DeviceTime();
    case kScheduledLocal:
    case kScheduledAbsolute: {
        const std::int64_t now = availabilityType == kScheduledLocal ? LocalTime() : DeviceTime();
        return startTime <= now && now <= endTime;
    }
    default: return false;
    }
}

// The result can drop below zero once the end has passed. An always-on event gives 0, so 0 alone
// doesn't mean that an event is over.
std::int64_t LTAbstractEventVO::GetRemainingTime() const {
    switch (availabilityType) {
    case kShortTerm:
    case kRepeatingShortTerm: return shortTermEndTime != 0 ? shortTermEndTime - DeviceTime() : offerDuration;
    case kScheduledLocal: return endTime - LocalTime();
    case kScheduledAbsolute: return endTime - DeviceTime();
    default: return 0;
    }
}

void LTAbstractEventVO::ClearLocalEventData() {
    if (availabilityType == kShortTerm) {
        if (EngineDictionary* store = Store(kShortTermStore, false); store && store->Contains(eventID)) {
            // With its entry gone, the next set-up treats the offer as new and gives it a fresh
            // countdown.
            store->Remove(eventID);
            velisto::UserDefaults().setEngineObject(store, kShortTermStore);
        }
    }
    velisto::UserDefaults().synchronize();
}

} // namespace tarnwick
