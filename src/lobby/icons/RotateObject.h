#pragma once

#include "display/sprites/VLSBasicObject.h"
#include "engine/graphics/MatrixStack.h"

namespace tarnwick {

/// A sprite that can also turn about the X and the Y axis, in degrees.
class RotateObject : public velisto::VLSBasicObject {
public:
    float getXRotation() const { return xRotation; }
    void setXRotation(float degrees) { xRotation = degrees; }
    float getYRotation() const { return yRotation; }
    void setYRotation(float degrees) { yRotation = degrees; }

    void PreDraw() override {
        engine::matrix::Rotate(xRotation, 1, 0, 0);
        engine::matrix::Rotate(yRotation, 0, 1, 0);
        VLSBasicObject::PreDraw();
    }

private:
    float xRotation = 0;
    float yRotation = 0;
};

} // namespace tarnwick
