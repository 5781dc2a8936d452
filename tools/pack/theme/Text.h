#pragma once

#include "tools/pack/theme/Canvas.h"

#include <optional>
#include <string>
#include <string_view>

namespace theme {

enum class Align { kLeft, kCenter, kRight };

/// A typeface and the way its letters are painted.
struct TextStyle {
    std::string face;
    Color top;
    Color bottom;
    Color outline;
    double outlineShare = 0; // of the font size; 0 for plain letters
    double wordSpacing = 0;  // more room after each space, of the font size

    /// "body", "regular", "heading", "gold" or "script".
    static std::optional<TextStyle> Named(std::string_view name);

    TextStyle InColor(const Color& color) const;
    double OutlineWidth(double pixels) const;
};

struct TextMetrics {
    Box ink; // from the top left of the line, with the outline and its shadow
    double advance = 0;
    double lineHeight = 0;
    double baseline = 0;
};

/// Wraps the text, and shrinks it from the given size until it fits the box. Gives back where its letters were drawn,
/// with their outline.
Box DrawText(Canvas& canvas, const std::string& text, const Box& box, const TextStyle& style, double pixels,
             Align align = Align::kCenter);

/// One unwrapped line, with its top left at the given point.
void DrawLine(Canvas& canvas, const std::string& text, Point corner, const TextStyle& style, double pixels);
TextMetrics MeasureLine(const std::string& text, const TextStyle& style, double pixels);

} // namespace theme
