#pragma once

#include "engine/base/Geometry.h"

#include <cairo.h>

#include <string>

/// Drawing helpers for the views that lie over the engine's frame. Places are frame pixels from the top left.
namespace host::painting {

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool Contains(EnginePoint point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    EnginePoint Centre() const { return {static_cast<float>(x + width / 2), static_cast<float>(y + height / 2)}; }
};

/// `rgb` is 0xRRGGBB.
void SetColour(cairo_t* canvas, unsigned rgb, double alpha = 1);
void FillRounded(cairo_t* canvas, const Box& box, double radius, unsigned rgb);
/// Wrapped, centred both ways, and cut short when the box is too small. `font` is a Pango description.
void DrawText(cairo_t* canvas, const Box& box, const std::string& text, const char* font, unsigned rgb);
/// Darkens everything drawn so far.
void Dim(cairo_t* canvas);

} // namespace host::painting
