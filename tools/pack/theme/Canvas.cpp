/*
 * Draws shapes, gradients, shadows and SVG pictures on a Cairo context. Shape methods extend the
 * context's current path and return the canvas for chaining; Fill, FillDown and Stroke then paint
 * that path and clear it. Steps that change the transform, clip or operator are enclosed in a
 * SavedState or a Cairo group, so they don't leak into later drawing.
 */
#include "tools/pack/theme/Canvas.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace theme {
namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Frees the caller's reference when it goes out of scope. Cairo takes its own reference in
// cairo_set_source, so a pattern may go while it is still the source.
Pattern Own(cairo_pattern_t* pattern) { return {pattern, cairo_pattern_destroy}; }

void AddStop(const Pattern& gradient, double offset, const Color& color) {
    cairo_pattern_add_color_stop_rgba(gradient.get(), offset, color.r, color.g, color.b, color.a);
}

void SetColor(cairo_t* context, const Color& color) {
    cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
}

} // namespace

Canvas& Canvas::Rounded(const Box& box, double radius) {
    // At most half the shorter side: a 100 by 40 box asked for 30 gets 20. The arcs run clockwise
    // from the top right, and Cairo joins each to the next with a straight line.
    const double r = std::clamp(radius, 0.0, box.Side() / 2);
    cairo_new_sub_path(context);
    cairo_arc(context, box.Right() - r, box.y + r, r, -kTurn / 4, 0);
    cairo_arc(context, box.Right() - r, box.Bottom() - r, r, 0, kTurn / 4);
    cairo_arc(context, box.x + r, box.Bottom() - r, r, kTurn / 4, kTurn / 2);
    cairo_arc(context, box.x + r, box.y + r, r, kTurn / 2, kTurn * 3 / 4);
    cairo_close_path(context);
    return *this;
}

Canvas& Canvas::Ellipse(const Box& box) {
    // Cairo's save and restore leave the path alone, and its points are transformed as they are
    // added. The ellipse therefore outlives the scaling, and a later Stroke has an even width.
    const SavedState saved(*this);
    cairo_translate(context, box.CenterX(), box.CenterY());
    cairo_scale(context, box.w / 2, box.h / 2);
    return Circle(0, 0, 1);
}

Canvas& Canvas::Circle(double x, double y, double radius) {
    cairo_new_sub_path(context);
    cairo_arc(context, x, y, radius, 0, kTurn);
    cairo_close_path(context);
    return *this;
}

Canvas& Canvas::Polygon(std::initializer_list<Point> corners) {
    cairo_new_sub_path(context);
    for (const Point& corner : corners) cairo_line_to(context, corner.x, corner.y);
    cairo_close_path(context);
    return *this;
}

Canvas& Canvas::Star(const Box& box, int points, double innerShare) {
    cairo_new_sub_path(context);
    // Outer and inner corners alternate, starting with an outer one at the top. Five points give
    // ten corners 36 degrees apart; with an inner share of 0.4 they lie at 0.5 and 0.2 of the
    // box's size from its centre.
    for (int corner = 0; corner < 2 * points; ++corner) {
        const double reach = corner % 2 ? innerShare / 2 : 0.5;
        const double angle = kTurn * corner / (2 * points);
        cairo_line_to(context, box.CenterX() + std::sin(angle) * reach * box.w,
                      box.CenterY() - std::cos(angle) * reach * box.h);
    }
    cairo_close_path(context);
    return *this;
}

void Canvas::Fill(const Color& color) {
    SetColor(context, color);
    cairo_fill(context);
}

void Canvas::FillDown(const Box& box, std::initializer_list<Color> colors) {
    const Pattern gradient = Own(cairo_pattern_create_linear(0, box.y, 0, box.Bottom()));
    double stop = 0;
    // Needs at least two colours, as the spacing divides by their number less one. Three land at
    // 0, 0.5 and 1.
    for (const Color& color : colors) AddStop(gradient, stop++ / static_cast<double>(colors.size() - 1), color);
    cairo_set_source(context, gradient.get());
    cairo_fill(context);
}

void Canvas::Stroke(const Color& color, double width) {
    SetColor(context, color);
    cairo_set_line_width(context, width);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
}

void Canvas::Glow(const Box& box, const Color& color) {
    const SavedState saved(*this);
    cairo_translate(context, box.CenterX(), box.CenterY());
    cairo_scale(context, box.w / 2, box.h / 2);
    const Pattern light = Own(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    // Half a cosine wave takes the alpha from full at the centre through half midway to zero at
    // the rim, so no edge shows. Steps of 0.125 are exact in binary, so the last stop falls on 1.
    for (double distance = 0; distance <= 1; distance += 0.125) {
        AddStop(light, distance, color.WithAlpha(color.a * (1 + std::cos(distance * kTurn / 2)) / 2));
    }
    cairo_set_source(context, light.get());
    Circle(0, 0, 1);
    cairo_fill(context);
}

void Canvas::Shadow(const Box& box, double radius, double blur) {
    constexpr int kRings = 5;
    // The rings shrink and overlap, so their alphas build up towards the middle. With a blur of 10
    // the insets are 0, 2, 4, 6 and 8, and the corner radius shrinks along with them.
    for (int ring = 0; ring < kRings; ++ring) {
        const double inset = blur * ring / kRings;
        Rounded(box.Inset(inset), radius + blur - inset).Fill(kNavy.Darker(0.6).WithAlpha(0.04 + 0.025 * ring));
    }
}

void Canvas::Svg(const std::string& source, const Box& box) {
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> picture(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), nullptr),
        g_object_unref);
    if (!picture) throw std::runtime_error("malformed SVG");

    gboolean hasViewBox = false;
    RsvgRectangle view{};
    rsvg_handle_get_intrinsic_dimensions(picture.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &view);
    if (!hasViewBox) throw std::runtime_error("an SVG picture needs a viewBox");

    const SavedState saved(*this);
    cairo_translate(context, box.x, box.y);
    // Each axis is scaled by itself, so the picture fills the box even if its proportions differ:
    // a 100 by 50 view in a 200 by 200 box is scaled by 2 and 4.
    cairo_scale(context, box.w / view.width, box.h / view.height);
    const RsvgRectangle viewport{0, 0, view.width, view.height};
    rsvg_handle_render_document(picture.get(), context, &viewport, nullptr);
}

void Canvas::Icon(const std::string& source, const Box& box) {
    // For a side of 64 the outline is 1.92. The face is inset by 2.88 and moved up by 0.96, which
    // leaves 1.92 above it, just the outline, and 3.84 below, enough for the thicker lower edge of
    // 3.46.
    const double outline = std::clamp(box.Side() * 0.03, 1.0, 4.0);
    const Box face = box.Square().Inset(outline * 1.5).Moved(0, -outline / 2);
    // The group and the twelve masks of the outline take the size of the clip: unclipped, each covers the whole
    // canvas, which makes a row of icons on a full-screen view cost a tenth of a second.
    const SavedState clipped(*this);
    // Must reach at least as far as the outline's largest offset, 1.8 times its width, or the
    // lower edge would be cut off.
    const Box reach = face.Inset(-outline * 2);
    cairo_rectangle(context, reach.x, reach.y, reach.w, reach.h);
    cairo_clip(context);

    // In a group of its own, the ATOP sheen tints just the pixels that the picture has drawn.
    // Popping the group also restores the operator.
    cairo_push_group(context);
    Svg(source, face);
    cairo_set_operator(context, CAIRO_OPERATOR_ATOP);
    Rounded(face, 0).FillDown(face, {kWhite.WithAlpha(0.25), kWhite.WithAlpha(0), kBrown.WithAlpha(0.16)});
    const Pattern picture = Own(cairo_pop_group(context));

    constexpr int kDirections = 12;
    // Stamps the picture's silhouette in navy at steps of 30 degrees. As y grows downwards, a
    // positive sine is the lower half, which is pushed out further. The saved state undoes each
    // shift before the next.
    for (int direction = 0; direction < kDirections; ++direction) {
        const SavedState saved(*this);
        const double angle = kTurn * direction / kDirections;
        const double drop = std::sin(angle) > 0 ? 1.8 : 1;
        cairo_translate(context, std::cos(angle) * outline, std::sin(angle) * outline * drop);
        SetColor(context, kNavy.Darker(0.35));
        cairo_mask(context, picture.get());
    }
    // Painted last, so that it covers the middle of the stamps and leaves just their rim showing.
    cairo_set_source(context, picture.get());
    cairo_paint(context);
}

} // namespace theme
