#pragma once

#include "display/sprites/VLSBasicObject.h"

namespace tarnwick {

/// A firework that drives itself from its draw: it waits, bursts once near the top of the screen at a random size and
/// tint, and waits again. Its animation must not loop for ever.
class LoadingFireWork : public velisto::VLSBasicObject {
public:
    void Play() { state = State::Waiting; }
    /// A burst that is under way ends, and starts the cycle again.
    void Pause() { state = State::Idle; }

    void Draw() override;
    void NextFrame() override;

    int getTimeExpired() const { return timeExpired; }
    void setTimeExpired(int frames) { timeExpired = frames; }
    int getDelayBetweenFires() const { return delayBetweenFires; }
    void setDelayBetweenFires(int frames) { delayBetweenFires = frames; }
    bool getShouldChangeColor() const { return shouldChangeColor; }
    void setShouldChangeColor(bool change) { shouldChangeColor = change; }

private:
    enum class State { Idle, Waiting, Launching, Launched, Bursting, BurntOut };

    void Update();
    void Launch();
    void ResetPosition();
    void ResetColor();
    void OnAnimationCompleted();

    State state = State::Idle;
    int timeExpired = 0;
    int delayBetweenFires = 60;
    bool shouldChangeColor = true;
};

} // namespace tarnwick
