#pragma once

#include "engine/base/Color.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>

/// Something drawn inside a box of its content size. The anchor, a fraction of that box, lies on the position and
/// is the centre of scaling.
class EngineNode : public EngineObject {
public:
    EnginePoint GetPosition() const { return position; }
    void SetPosition(EnginePoint point) { position = point; }
    EnginePoint GetAnchorPoint() const { return anchor; }
    void SetAnchorPoint(EnginePoint point) { anchor = point; }
    EngineSize GetContentSize() const { return contentSize; }
    void SetContentSize(EngineSize size) { contentSize = size; }

    float GetScale() const { return scaleX; }
    float GetScaleX() const { return scaleX; }
    float GetScaleY() const { return scaleY; }
    void SetScale(float scale) { scaleX = scaleY = scale; }
    void SetScaleX(float scale) { scaleX = scale; }
    void SetScaleY(float scale) { scaleY = scale; }

    EngineRgb GetColor() const { return color; }
    void SetColor(EngineRgb tint) { color = tint; }
    std::uint8_t GetOpacity() const { return opacity; }
    void SetOpacity(std::uint8_t alpha) { opacity = alpha; }

    /// The scaled box in the parent's space.
    EngineRect GetBoundingBox() const;

    /// Multiplies the current matrix by the node's position, scale and anchor.
    void ApplyTransform() const;
    /// Draws under the current matrix as it is.
    virtual void Draw() {}
    /// Saves the matrix, applies the transform, draws and restores the matrix.
    void Visit();

protected:
    EngineColor4F GetPremultipliedColor() const;

private:
    EnginePoint position;
    EnginePoint anchor;
    EngineSize contentSize;
    float scaleX = 1;
    float scaleY = 1;
    EngineRgb color{255, 255, 255};
    std::uint8_t opacity = 255;
};
