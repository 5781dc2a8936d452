#pragma once

#include "engine/base/Callback.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

namespace velisto {
class VLSTimer;
}

namespace tarnwick {

/// Calls back once the player service answers again: a few seconds after the next save or refresh of the record that
/// succeeds, once armed, or after a while with none, to try itself. A purchase whose answer was lost is asked after
/// again then, rather than at the next start. Main loop only.
class CallsGetThrough : public EngineObject {
public:
    /// Between the call that got through and the callback, so that a reply lost again and again is not asked after
    /// on every call.
    static constexpr double kGapSeconds = 2;
    /// When no call has got through meanwhile: the game may be making none.
    static constexpr double kProbeSeconds = 15;

    explicit CallsGetThrough(Callback then);
    ~CallsGetThrough() override;

    /// Waits for the next call that gets through; arming it again changes nothing.
    void Arm();
    void Disarm();
    bool IsArmed() const { return armed; }

private:
    void OnOutcome(EngineObject* outcome);
    void OnGapOver();

    void StartTimer(double seconds);

    Callback then;
    bool armed = false;
    bool gapStarted = false;
    Ref<velisto::VLSTimer> timer;
};

} // namespace tarnwick
