#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace engine {

/// A value that each particle draws evenly from `mean - variance` to `mean + variance`.
template <typename T>
struct Varied {
    T mean{};
    T variance{};
};

/// An emitter as its ".plist" file describes it: an XML property list with one flat <dict>, whose keys are named
/// beside the fields. Each varied key has a twin with "Variance" after it ("speedVariance", "startColorVarianceRed").
/// Units are pixels, seconds and degrees counter-clockwise.
struct ParticleSettings {
    static constexpr int kMaxParticles = 10000;

    int maxParticles = 0;             // maxParticles
    float duration = -1;              // duration; negative is for ever
    float emissionRate = 0;           // emissionRate, a second; when absent, maxParticles / particleLifespan
    Varied<float> life;               // particleLifespan
    Varied<float> angle;              // angle
    Varied<float> speed;              // speed
    Varied<EnginePoint> source;       // sourcePositionx, sourcePositiony (sourcePositionVariancex, ...y)
    EnginePoint gravity;              // gravityx, gravityy
    Varied<float> startSize;          // startParticleSize
    Varied<float> endSize;            // finishParticleSize; negative or absent keeps the start size
    Varied<float> startRotation;      // rotationStart
    Varied<float> endRotation;        // rotationEnd
    Varied<EngineColor4F> startColor; // startColorRed, ...Green, ...Blue, ...Alpha; 1 when absent
    Varied<EngineColor4F> endColor;   // finishColorRed, ...
    bool additive = false;            // blendFuncDestination is 1
    std::string textureFile;          // textureFileName, beside the file; a soft dot when absent

    /// Nothing, with a log line, when the file is missing or damaged.
    static std::optional<ParticleSettings> Load(const std::string& path);
};

} // namespace engine
