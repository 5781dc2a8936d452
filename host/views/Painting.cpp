/*
 * Draws flat colours, rounded boxes and centred text into a cairo context that belongs to the
 * caller. The colour goes through `SetColour`, which leaves it behind as the context's source,
 * while the box and text helpers end with an empty path.
 */
#include "host/views/Painting.h"

#include <pango/pangocairo.h>

#include <numbers>

namespace host::painting {

void SetColour(cairo_t* canvas, unsigned rgb, double alpha) {
    // Brings one byte down and scales it to cairo's 0 to 1: 0x06182b gives 6/255, 24/255 and
    // 43/255.
    const auto channel = [rgb](int shift) { return ((rgb >> shift) & 0xff) / 255.0; };
    cairo_set_source_rgba(canvas, channel(16), channel(8), channel(0), alpha);
}

// Cairo joins each arc to the one before with a straight side, and the fill closes the last. The
// radius must be at most half the shorter side, or the corner centres cross.
void FillRounded(cairo_t* canvas, const Box& box, double radius, unsigned rgb) {
    constexpr double kQuarter = std::numbers::pi / 2;
    const double left = box.x + radius;
    const double right = box.x + box.width - radius;
    const double top = box.y + radius;
    const double bottom = box.y + box.height - radius;
    cairo_new_path(canvas);
    cairo_arc(canvas, right, bottom, radius, 0, kQuarter);
    cairo_arc(canvas, left, bottom, radius, kQuarter, 2 * kQuarter);
    cairo_arc(canvas, left, top, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_arc(canvas, right, top, radius, 3 * kQuarter, 4 * kQuarter);
    SetColour(canvas, rgb);
    cairo_fill(canvas);
}

void DrawText(cairo_t* canvas, const Box& box, const std::string& text, const char* font, unsigned rgb) {
    PangoLayout* layout = pango_cairo_create_layout(canvas);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_width(layout, pango_units_from_double(box.width));
    pango_layout_set_height(layout, pango_units_from_double(box.height));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, text.c_str(), -1);

    int height = 0;
    pango_layout_get_pixel_size(layout, nullptr, &height);
    SetColour(canvas, rgb);
    // Text 18 high in a box of 40 starts 11 below its top.
    cairo_move_to(canvas, box.x, box.y + (box.height - height) / 2);
    pango_cairo_show_layout(canvas, layout);
    // The move leaves a current point, which a later arc would be joined to.
    cairo_new_path(canvas);
    g_object_unref(layout);
}

void Dim(cairo_t* canvas) {
    SetColour(canvas, 0x06182b, 0.6);
    cairo_paint(canvas);
}

} // namespace host::painting
