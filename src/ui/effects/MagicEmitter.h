#pragma once

#include "ui/effects/QuillonBasicObject.h"

#include <string>
#include <vector>

namespace QuillonCasino {

/// One sprite particle of a `MagicEmitter`. Speeds are per update.
class MagicEmitterElement : public QuillonBasicObject {
public:
    virtual void Update();

    EnginePoint velocity;
    EnginePoint acceleration;
    long lifeTime = 0;
    /// Grows by two with each update: once here and once in the emitter.
    long age = 0;
    float scaleSpeed = 0;
    /// Updates to wait before it moves and is drawn.
    int startDelay = 0;
    float rotationSpeed = 0;
    float minimumScale = 0;
    float maximumScale = 1;
    bool scaling = true;
};

/// Keeps a number of randomised sprite particles in flight. Its owner calls `Update` and `Draw` once a frame.
/// Everything is drawn under the emitter's scale, so the owner divides the points that it passes by that scale.
class MagicEmitter : public velisto::VLSBasicObject {
public:
    MagicEmitter(std::string sheetName, std::string frameName, float animationSpeed, bool animated,
                 bool randomStartFrame);
    ~MagicEmitter() override;

    virtual Ref<MagicEmitterElement> MakeRandomElement();
    virtual void SetOrgin(float x, float y) { origin = {x, y}; }
    /// Adds a full set of particles to those that are left.
    virtual void StartEmitter(float x, float y);
    /// Freezes and hides the particles until the next start.
    virtual void StopEmitter() { running = false; }
    virtual void Update();
    void Draw() override;

    /// Whether it is running.
    bool GetStatus() const { return running; }
    const std::vector<Ref<MagicEmitterElement>>& GetElements() const { return elements; }
    static int RandomSign();

    float getVelocityX() const { return parameters.velocityX; }
    void setVelocityX(float value) { parameters.velocityX = value; }
    float getVelocityY() const { return parameters.velocityY; }
    void setVelocityY(float value) { parameters.velocityY = value; }
    float getAccelerationX() const { return parameters.accelerationX; }
    void setAccelerationX(float value) { parameters.accelerationX = value; }
    float getAccelerationY() const { return parameters.accelerationY; }
    void setAccelerationY(float value) { parameters.accelerationY = value; }
    long getLifeTime() const { return parameters.lifeTime; }
    void setLifeTime(long value) { parameters.lifeTime = value; }
    float getScaleSpeed() const { return parameters.scaleSpeed; }
    void setScaleSpeed(float value) { parameters.scaleSpeed = value; }
    float getRotationSpeed() const { return parameters.rotationSpeed; }
    void setRotationSpeed(float value) { parameters.rotationSpeed = value; }
    float getOrginXVariance() const { return parameters.originXVariance; }
    void setOrginXVariance(float value) { parameters.originXVariance = value; }
    float getOrginYVariance() const { return parameters.originYVariance; }
    void setOrginYVariance(float value) { parameters.originYVariance = value; }
    float getVelocityXVariance() const { return parameters.velocityXVariance; }
    void setVelocityXVariance(float value) { parameters.velocityXVariance = value; }
    float getVelocityYVariance() const { return parameters.velocityYVariance; }
    void setVelocityYVariance(float value) { parameters.velocityYVariance = value; }
    float getAccelerationXVariance() const { return parameters.accelerationXVariance; }
    void setAccelerationXVariance(float value) { parameters.accelerationXVariance = value; }
    float getAccelerationYVariance() const { return parameters.accelerationYVariance; }
    void setAccelerationYVariance(float value) { parameters.accelerationYVariance = value; }
    long getLifeTimeVariance() const { return parameters.lifeTimeVariance; }
    void setLifeTimeVariance(long value) { parameters.lifeTimeVariance = value; }
    float getScaleSpeedVariance() const { return parameters.scaleSpeedVariance; }
    void setScaleSpeedVariance(float value) { parameters.scaleSpeedVariance = value; }
    long getStartVariance() const { return parameters.startVariance; }
    void setStartVariance(long value) { parameters.startVariance = value; }
    float getRotationSpeedVariance() const { return parameters.rotationSpeedVariance; }
    void setRotationSpeedVariance(float value) { parameters.rotationSpeedVariance = value; }
    float getMinScale() const { return parameters.minScale; }
    void setMinScale(float value) { parameters.minScale = value; }
    float getMaxScale() const { return parameters.maxScale; }
    void setMaxScale(float value) { parameters.maxScale = value; }
    int getNumberOfElements() const { return parameters.numberOfElements; }
    void setNumberOfElements(int value) { parameters.numberOfElements = value; }
    bool getIsVisible() const { return shown; }
    void setIsVisible(bool isShown) { shown = isShown; }
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the particles' scale, apart from the object's.
    float getScale() const { return emitterScale; }
    void setScale(float scale) { emitterScale = scale; }

protected:
    /// Each variance is the largest distance from its value, either way; only the life time just grows.
    struct Parameters {
        float velocityX = 0;
        float velocityY = 0;
        float accelerationX = 0;
        float accelerationY = 0;
        long lifeTime = 0;
        float scaleSpeed = 0;
        float rotationSpeed = 0;
        float originXVariance = 0;
        float originYVariance = 0;
        float velocityXVariance = 0;
        float velocityYVariance = 0;
        float accelerationXVariance = 0;
        float accelerationYVariance = 0;
        long lifeTimeVariance = 0;
        float scaleSpeedVariance = 0;
        long startVariance = 0;
        float rotationSpeedVariance = 0;
        float minScale = 0;
        float maxScale = 0;
        int numberOfElements = 0;
    };

    /// The name of a frame or animation of the emitter's sheet.
    std::string InSheet(const std::string& picture) const { return sheetName + "/" + picture; }
    static void PlayFromRandomFrame(MagicEmitterElement& element, const std::string& animationName, float speed);
    /// Gives an element that has its picture its texture and its place near the origin.
    void PlaceElement(MagicEmitterElement& element) const;
    void RandomiseMotion(MagicEmitterElement& element) const;

    Parameters parameters;
    bool running = false;
    std::vector<Ref<MagicEmitterElement>> elements;

private:
    EnginePoint origin;
    std::string sheetName;
    std::string frameName;
    float elementAnimationSpeed;
    bool elementsAnimated;
    bool randomStartFrame;
    bool shown = true;
    float emitterScale = 1;
};

} // namespace QuillonCasino
