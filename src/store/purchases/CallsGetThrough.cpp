#include "store/purchases/CallsGetThrough.h"

#include "data/player/TWUserDataManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSTimer.h"

namespace tarnwick {
namespace {

/// Each carries whether its call succeeded.
constexpr const char* kOutcomes[] = {TWUserDataManager::kDeltaSaveCompleted, TWUserDataManager::kFullSaveCompleted,
                                     TWUserDataManager::RefreshUserDataSucess};

} // namespace

CallsGetThrough::CallsGetThrough(Callback then) : then(std::move(then)) {}

CallsGetThrough::~CallsGetThrough() { Disarm(); }

void CallsGetThrough::Arm() {
    if (armed) return;
    armed = true;
    gapStarted = false;
    for (const char* name : kOutcomes) velisto::Observe(name, this, &CallsGetThrough::OnOutcome);
    StartTimer(kProbeSeconds);
}

void CallsGetThrough::StartTimer(double seconds) {
    if (timer) timer->invalidate();
    timer = velisto::VLSTimer::setTimerWithDurationInMainThread(seconds, {this, &CallsGetThrough::OnGapOver}, false);
}

void CallsGetThrough::Disarm() {
    armed = false;
    for (const char* name : kOutcomes) velisto::StopObserving(name, this);
    if (timer) timer->invalidate();
    timer = nullptr;
}

void CallsGetThrough::OnOutcome(EngineObject* outcome) {
    // The probe's timer runs from the moment of arming: waiting for it to be unset before the gap began left every
    // call that got through unheard, and the purchase was asked after again only each time the probe ran out.
    if (!tree::Bool(outcome) || gapStarted) return;
    gapStarted = true;
    StartTimer(kGapSeconds);
}

void CallsGetThrough::OnGapOver() {
    timer = nullptr;
    Disarm();
    then();
}

} // namespace tarnwick
