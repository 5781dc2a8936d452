#pragma once

#include "ui/effects/QuillonBasicObject.h"

namespace sunnyCove {

/// A star that keeps turning and, every second or so, flares up from nothing and back.
class StarTwinkleEffect : public SunnyBasicObject {
public:
    explicit StarTwinkleEffect(Callback onCycleCompleted = {});

    void Draw() override;

    void PlayTwinkle() { twinkling = true; }
    /// The star stops after its next flare. Only `PlayTwinkle` starts a stopped star again.
    void PauseTwinkle() { resumed = false; }
    void ResumeTwinkle() { resumed = true; }

    /// The frames left until the next flare.
    int getTwinkleTimeElapsed() const { return framesToFlare; }
    void setTwinkleTimeElapsed(int frames) { framesToFlare = frames; }
    int getTwinkleAgainTime() const { return framesBetweenFlares; }
    void setTwinkleAgainTime(int frames) { framesBetweenFlares = frames; }
    float getRotationSpeed() const { return rotationSpeed; }
    void setRotationSpeed(float degrees) { rotationSpeed = degrees; }
    float getTwinkleZoomSpeed() const { return zoomSpeed; }
    void setTwinkleZoomSpeed(float speed) { zoomSpeed = speed; }
    bool getShouldLoop() const { return shouldLoop; }
    void setShouldLoop(bool loop) { shouldLoop = loop; }

private:
    void Update();
    void CycleCompleted();

    Callback onCycleCompleted;
    int framesBetweenFlares;
    int framesToFlare;
    float rotationSpeed;
    float zoomSpeed = 0.05f;
    bool twinkling = true;
    bool resumed = true;
    bool shouldLoop = true;
};

} // namespace sunnyCove
