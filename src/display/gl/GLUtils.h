#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <span>

class EngineArray;

namespace velisto {

/// Flat drawing and the stack of clipping rectangles. For use inside a frame's draw only.
class GLUtils {
public:
    static constexpr int kMaxClipDepth = 10;

    /// In world points. This is how areas are dimmed, faded and blacked out.
    static void DrawRect(const EngineRect& rect, EngineColor4F color);
    /// In world points; on an HD display the caller's points are doubled in place.
    static void DrawPolygon(std::span<EnginePoint> points, EngineColor4F color);

    /// These take coordinates of the current transform as they are.
    static void DrawPoint(int x, int y, float size, EngineColor4F color);
    static void DrawBatchedPoints(std::span<const EnginePoint> points, float size, EngineColor4F color);
    static void DrawLine(int x1, int y1, int x2, int y2, EngineColor4F color, float width);
    static void DrawPolygon(std::span<const EnginePoint> points, EngineColor4F color, bool filled);
    /// The first `count` elements of an array of `VLSVector2`.
    static void DrawPolygon(const EngineArray* vectors, int count, EngineColor4F color, bool filled);
    static void DrawCircle(float x, float y, float radius, EngineColor4F color);

    /// In world points of the screen, whatever the current transform. A nested rectangle replaces the enclosing one
    /// and is not cut to it. Pair each call with one `DisableClipping`.
    static void EnableClippingInRect(const EngineRect& rect);
    static void EnableClippingInRect(float x, float y, float width, float height);
    static void DisableClipping();
    /// The last rectangle pushed, even after it was popped.
    static EngineRect GetCurrentClippingRect();
};

} // namespace velisto
