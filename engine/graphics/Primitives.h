#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <span>

/// Flat shapes under the current matrix. Colours have straight alpha.
namespace engine::primitives {

/// Back to opaque white and points of one pixel.
void Reset();
void SetColor(EngineColor4F color);
void SetPointSize(float size);

void DrawPoint(EnginePoint point);
void DrawPoints(std::span<const EnginePoint> points);
void DrawLine(EnginePoint from, EnginePoint to);
void DrawPolygon(std::span<const EnginePoint> corners, bool closed);
/// The polygon must be convex.
void DrawSolidPolygon(std::span<const EnginePoint> corners, EngineColor4F color);
void DrawCircle(EnginePoint centre, float radius, float startRadians, unsigned segments, bool lineToCentre);

} // namespace engine::primitives
