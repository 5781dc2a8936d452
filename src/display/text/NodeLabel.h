#pragma once

#include "display/sprites/VLSBasicObject.h"
#include "engine/text/TextAlignment.h"

#include <cstdint>

namespace velisto {

/// What all labels share: a basic object with no picture of its own, which draws an engine node inside its transform.
class NodeLabel : public VLSBasicObject {
public:
    NodeLabel() { visible = false; }

    /// Takes the entry's centre, box and name; the text comes with `InitWithString`.
    void InitFromLayout(const std::string& frameName, const layoutData& entry, bool isAnimation) override;
    void SetVisible(bool isVisible) override { textVisible = isVisible; }
    bool IsVisible() const override { return textVisible; }

    virtual float getRotationXAxis() const { return rotationXAxis; }
    virtual void setRotationXAxis(float degrees) { rotationXAxis = degrees; }
    virtual float getRotationYAxis() const { return rotationYAxis; }
    virtual void setRotationYAxis(float degrees) { rotationYAxis = degrees; }

protected:
    /// 1 gives 255; cut, not rounded.
    static std::uint8_t ToByte(float component);
    void ApplyAxisRotations() const;
    /// Gives the basic object this size, turning about its middle.
    void SetBox(EngineSize box);

    bool textVisible = true;
    /// The point that the text is placed on.
    EnginePoint origin;
    /// The layout box, in layout pixels.
    EngineSize size;
    float rotationXAxis = 0;
    float rotationYAxis = 0;
};

} // namespace velisto
