#pragma once

#include "tools/pack/theme/Color.h"

#include <cairo.h>

#include <algorithm>
#include <initializer_list>
#include <numbers>
#include <string>

namespace theme {

inline constexpr double kTurn = 2 * std::numbers::pi;

/// A rectangle in pixels, measured from the top left.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    static Box Around(double centerX, double centerY, double width, double height) {
        return {centerX - width / 2, centerY - height / 2, width, height};
    }

    double CenterX() const { return x + w / 2; }
    double CenterY() const { return y + h / 2; }
    double Right() const { return x + w; }
    double Bottom() const { return y + h; }
    double Side() const { return std::min(w, h); }
    /// Whether the point lies within, the left and top edges in and the right and bottom ones out.
    bool Contains(double px, double py) const { return px >= x && px < Right() && py >= y && py < Bottom(); }
    Box Inset(double dx, double dy) const {
        return Around(CenterX(), CenterY(), std::max(w - 2 * dx, 1.0), std::max(h - 2 * dy, 1.0));
    }
    Box Inset(double margin) const { return Inset(margin, margin); }
    Box Moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    Box Square() const { return Around(CenterX(), CenterY(), Side(), Side()); }
    /// A part of the box, given in shares of its size.
    Box Part(double left, double top, double width, double height) const {
        return {x + left * w, y + top * h, width * w, height * h};
    }
};

struct Point {
    double x = 0, y = 0;
};

/// Shapes and paints on a borrowed Cairo context. A shape call adds to the path; a paint call uses the path up.
class Canvas {
public:
    explicit Canvas(cairo_t* context) : context(context) {}

    cairo_t* Context() const { return context; }

    Canvas& Rounded(const Box& box, double radius);
    Canvas& Ellipse(const Box& box);
    Canvas& Circle(double x, double y, double radius);
    Canvas& Polygon(std::initializer_list<Point> corners);
    Canvas& Star(const Box& box, int points, double innerShare);

    void Fill(const Color& color);
    /// Evenly spaced colours from the top of the box to its bottom.
    void FillDown(const Box& box, std::initializer_list<Color> colors);
    void Stroke(const Color& color, double width);
    /// A round light that fades out towards the edge of the box.
    void Glow(const Box& box, const Color& color);
    /// A soft shadow that stays inside the box.
    void Shadow(const Box& box, double radius, double blur);

    /// Throws std::runtime_error for a text that is not SVG.
    void Svg(const std::string& source, const Box& box);
    /// An SVG picture with the theme's outline and sheen, fitted into the box.
    void Icon(const std::string& source, const Box& box);

private:
    cairo_t* context;
};

/// Restores the context's clip, transform and operator when it goes.
class SavedState {
public:
    explicit SavedState(const Canvas& canvas) : context(canvas.Context()) { cairo_save(context); }
    ~SavedState() { cairo_restore(context); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* context;
};

} // namespace theme
