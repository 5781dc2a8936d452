#pragma once

#include "engine/base/Geometry.h"

namespace velisto {

/// The game's screen, in points.
EngineRect DesignArea();
/// The whole window in points: the screen with the letterbox bars around it.
EngineRect WindowArea();

/// Fills an area with black.
void Darken(const EngineRect& area, float alpha);
/// Scales what is drawn next about the centre of the screen.
void ScaleAboutScreenCenter(float scale);

/// Clips drawing to a rectangle, in screen points, until the end of the block.
class ScopedClip {
public:
    explicit ScopedClip(const EngineRect& rect);
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;
    ~ScopedClip();
};

} // namespace velisto
