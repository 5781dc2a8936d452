#pragma once

#include "display/sprites/VLSBasicObject.h"
#include "engine/base/Weak.h"

namespace tarnwick {

enum class TWMeterType { FromLeft = 0, FromRight = 1, FromBottom = 2, FromTop = 3, SlideInFromLeft = 4 };

/// A progress bar made of one sprite frame, of which only a fraction is drawn.
class TWMeterObject : public velisto::VLSBasicObject {
public:
    /// The end marker follows the filled edge of a meter that fills from the left.
    explicit TWMeterObject(TWMeterType type = TWMeterType::FromLeft, velisto::VLSBasicObject* endAnim = nullptr)
        : meterType(type), meterEndAnim(endAnim) {}

    /// From 0 to 1.
    virtual void SetMeterTo(float length);
    float getMeterLength() const { return meterLength; }
    TWMeterType getMeterType() const { return meterType; }
    /// Shows from the next `SetMeterTo`.
    void setMeterType(TWMeterType type) { meterType = type; }
    void SetMeterEndAnim(velisto::VLSBasicObject* endAnim) { meterEndAnim = endAnim; }

    void OnUpdateRect() override { SetMeterTo(meterLength); }

private:
    void CutFrame(float fraction);

    TWMeterType meterType;
    float meterLength = 0;
    Weak<velisto::VLSBasicObject> meterEndAnim;
};

} // namespace tarnwick
