#pragma once

#include "display/screens/LayoutData.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Geometry.h"

namespace velisto {

/// An axis-aligned rectangle that can be shared, such as a touch area.
class VLSRectangle : public EngineObject {
public:
    /// The entry's box in world points.
    void CreateFrom(const layoutData& entry) {
        CreateFrom(entry.x - entry.w / 4, entry.y - entry.h / 4, entry.w / 2, entry.h / 2);
    }

    void CreateFrom(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    void CopyFromRectangle(const VLSRectangle& other) { CreateFrom(other.x, other.y, other.width, other.height); }
    /// Edges count as inside.
    bool ContainsPoint(float pointX, float pointY) const { return ToRect().Contains({pointX, pointY}); }
    EngineRect ToRect() const { return {{x, y}, {width, height}}; }

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

} // namespace velisto
