/*
 * Decides when an information event is on, by one of four availability rules, and announces each
 * change with a notification that carries the event. InitAndEnable picks the rule, posts the
 * enabled notice if the event is on now, and sets a timer for the next change. The timer ends in
 * EnableInfo or DisableInfo, which post in their turn. CheckAvailability and GetRemainingTime work
 * from the end times that this setup leaves behind, so InitAndEnable has to come first.
 */
#include "store/sales/LTInfoVO.h"

#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/TreeReaders.h"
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

// The numbers arrive in the event's data. A value outside this list enables nothing, counts as not
// available and has 0 seconds left.
enum InfoAvailability { kInfoAlways = 0, kInfoShortTerm = 1, kInfoLocalWindow = 2, kInfoServerEnd = 3 };

} // namespace

// The timer calls a method of this record, so it must not outlive it.
LTInfoVO::~LTInfoVO() { lt_time::DropTimer(infoTimer); }

void LTInfoVO::SetLTEVOVariables() {
    SetVOVariable(totalTextures, "totalTextures");
    SetVOVariable(resourceName, "resourceName");
    SetVOVariable(iconName, "iconName");
    SetVOVariable(infoType, "infoType");
    SetVOVariable(machinesToUnlock, "machinesToUnlock");
    SetVOVariable(infoContents, "infoContents");
    SetVOVariable(infoMachineType, "infoMachineType");
    SetVOVariable(infoAvailabilityType, "infoAvailabilityType");
    SetVOVariable(infoShortTermRepeatType, "infoShortTermRepeatType");
    SetVOVariable(infoDuration, "infoDuration");
    SetVOVariable(startTime, "startTime");
    SetVOVariable(endTime, "endTime");
    SetVOVariable(iconTimerAlignment, "iconTimerAlignment");
    SetVOVariable(analyticsName, "analyticsName");
    SetVOVariable(sessionCountForCrossPromoEvent, "sessionCountForCrossPromoEvent");
    SetVOVariable(deepLinkURL, "deepLinkURL");
    SetVOVariable(yPosOffset, "yPosOffset");
    SetVOVariable(timerScale, "timerScale");
    SetVOVariable(bonusXPMultiplier, "bonusXPMultiplier");
    SetVOVariable(minLevelForEvent, "minLevelForEvent");
}

void LTInfoVO::setInfoTimer(velisto::VLSTimer* timer) {
    if (timer != infoTimer.Get()) infoTimer = timer;
}

// One slot serves both directions: setting the timer for the end drops a timer that waited for the
// start.
void LTInfoVO::ReplaceInfoTimer(std::int64_t seconds, void (LTInfoVO::*handler)()) {
    lt_time::ReplaceTimer(infoTimer, seconds, Callback(this, handler));
}

// The event is looked up at the moment of posting, so observers get null if the manager no longer
// knows it.
void LTInfoVO::PostInfo(const char* name) const { velisto::Post(name, LTEventManager::GetEventData(infoEventID)); }

void LTInfoVO::InitAndEnable(const std::string& id) {
    // Stored before any branch runs, since PostInfo finds the event by this id.
    infoEventID = id;
    switch (infoAvailabilityType) {
    case kInfoAlways: return PostInfo(kInfoEnabled);
    case kInfoShortTerm: return SetUpShortTerm(id);
    case kInfoLocalWindow: {
        const std::int64_t now = LocalTime();
        // Both ends belong to the window. With a start of 1000 and an end of 1600, at 1200 the
        // event is on and a timer of 400 seconds ends it; at 900 a timer of 100 seconds starts it;
        // at 1700 nothing is posted.
        if (startTime <= now && now <= endTime) {
            PostInfo(kInfoEnabled);
            ReplaceInfoTimer(endTime - now, &LTInfoVO::DisableInfo);
        } else if (now < startTime) {
            ReplaceInfoTimer(startTime - now, &LTInfoVO::EnableInfo);
        }
        return;
    }
    case kInfoServerEnd: {
        LTEMEventVO* envelope = LTEventManager::GetEventData(id);
        const std::int64_t left = envelope ? envelope->remainingTime : 0;
        if (left < 1) return ReplaceInfoTimer(left, &LTInfoVO::DisableInfo);
        // The envelope cannot be null here: a null one counts as 0 seconds left and has returned
        // above.
        endTime = TWGame::GetUserDataManager()->GetCurrentServerTime() + left;
        envelope->infoEndTime = endTime;
        ReplaceInfoTimer(left, &LTInfoVO::DisableInfo);
        return PostInfo(kInfoEnabled);
    }
    default: return;
    }
}

// The duration runs from the first setup on this device, not from each launch: the expiry time is
// kept in the user defaults under the event's id. If the event is first set up at 10000 with a
// duration of 3600, the stored expiry is 13600.
void LTInfoVO::SetUpShortTerm(const std::string& id) {
    velisto::VLSUserDefaults& defaults = *velisto::VLSUserDefaults::standardUserDefaults();
    const std::int64_t now = DeviceTime();
    const std::string storeKey = kShortTermKey + id;
    EngineDictionary* store = tree::Dictionary(defaults.getEngineObject(storeKey));
    if (!store) {
        store = EngineDictionary::Create();
        defaults.setEngineObject(store, storeKey);
    }
    LTEMEventVO* envelope = LTEventManager::GetEventData(id);
    const std::string key = envelope ? envelope->eventId : id;
    const EngineDictionary* entry = tree::Dictionary(store, key);
    if (!entry) {
        EngineDictionary* fresh = EngineDictionary::Create();
        fresh->Set("expiryTime", velisto::VLSString::createWithLongLong(now + infoDuration));
        store->Set(key, fresh);
        defaults.setEngineObject(store, storeKey);
        PostInfo(kInfoEnabled);
        ReplaceInfoTimer(infoDuration, &LTInfoVO::DisableInfo);
        defaults.synchronize();
    } else if (tree::Int64(entry, "expiryTime") < now) {
        // Over: it stays off, also after restarts.
        defaults.synchronize();
    } else {
        PostInfo(kInfoEnabled);
        // Shortened to what is left, so that the sum at the end gives the stored expiry again: at
        // 12000, 1600 seconds remain of an expiry at 13600.
        infoDuration = tree::Int64(entry, "expiryTime") - now;
        ReplaceInfoTimer(infoDuration, &LTInfoVO::DisableInfo);
    }
    infoShortTermEndTime = now + infoDuration;
}

void LTInfoVO::EnableInfo() {
    lt_time::DropTimer(infoTimer);
    PostInfo(kInfoEnabled);
    const std::int64_t now = LocalTime();
    // The clock is read anew, as the timer may fire late; once the window has passed, no timer is
    // set for its end.
    if (now < endTime) ReplaceInfoTimer(endTime - now, &LTInfoVO::DisableInfo);
}

void LTInfoVO::DisableInfo() {
    lt_time::DropTimer(infoTimer);
    PostInfo(kInfoDisabled);
}

bool LTInfoVO::CheckAvailability() const {
    switch (infoAvailabilityType) {
    case kInfoAlways: return true;
    case kInfoShortTerm: return infoShortTermEndTime >= DeviceTime();
    case kInfoLocalWindow: return startTime <= LocalTime() && LocalTime() <= endTime;
    case kInfoServerEnd: return DeviceTime() < endTime;
    default: return false;
    }
}

// An event that is always on has no end and gives 0 as well. The other differences turn negative
// once the end has passed.
std::int64_t LTInfoVO::GetRemainingTime() const {
    switch (infoAvailabilityType) {
    case kInfoShortTerm: return infoShortTermEndTime - DeviceTime();
    case kInfoLocalWindow: return endTime - LocalTime();
    case kInfoServerEnd: return endTime - DeviceTime();
    default: return 0;
    }
}

} // namespace tarnwick
