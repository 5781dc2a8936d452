#include "tools/pack/theme/Text.h"

#include <pango/pangocairo.h>

#include <memory>
#include <mutex>
#include <vector>

namespace theme {
namespace {

constexpr double kSmallestText = 8;

// Letters are laid out and traced one paragraph at a time in the whole process. The packer draws on a thread for each
// core, and the glyphs of a face at a size are shared by every thread that draws it: drawn on several threads at once,
// the letters now and then came out different from the same letters drawn alone, and the packer could lock up for
// good, one thread holding the glyph cache while it waited for a face that another held while it waited for the cache.
std::unique_lock<std::mutex> OneParagraphAtATime() {
    static std::mutex mutex;
    return std::unique_lock(mutex);
}
constexpr double kShadowDrop = 0.8; // of the outline's width

// A Pango layout that knows its style.
class Paragraph {
public:
    Paragraph(const std::string& text, const TextStyle& style, double pixels) : style(style) {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, false);
        layout.reset(pango_layout_new(context));
        g_object_unref(context);
        pango_layout_set_text(layout.get(), text.c_str(), -1);
        for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1))
            spaces.push_back(static_cast<unsigned>(at));
        Resize(pixels);
    }

    void Fit(const Box& box, Align align) {
        pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(align));
        for (;; Resize(size * 0.94)) {
            const double room = box.w - 2 * Outline();
            pango_layout_set_width(layout.get(), pango_units_from_double(std::max(room, 1.0)));
            const TextMetrics metrics = Measure();
            if (size <= kSmallestText || (metrics.advance <= room && metrics.lineHeight * 0.92 <= box.h)) return;
        }
    }

    TextMetrics Measure() const {
        PangoRectangle ink, logical;
        pango_layout_get_extents(layout.get(), &ink, &logical);
        const auto pixels = pango_units_to_double;
        const double margin = Outline();
        return {{pixels(ink.x) - margin, pixels(ink.y) - margin, pixels(ink.width) + 2 * margin,
                 pixels(ink.height) + (2 + kShadowDrop) * margin},
                pixels(logical.width),
                pixels(logical.height),
                pixels(pango_layout_get_baseline(layout.get()))};
    }

    void Draw(Canvas& canvas, Point corner) const {
        if (Outline() > 0) {
            Trace(canvas, corner.x, corner.y + Outline() * kShadowDrop)
                .Stroke(style.outline.Darker(0.3), 2 * Outline());
            Trace(canvas, corner.x, corner.y).Stroke(style.outline, 2 * Outline());
        }
        const Box letters = Box{corner.x, corner.y, 1, Measure().lineHeight}.Part(0, 0.25, 1, 0.55);
        Trace(canvas, corner.x, corner.y).FillDown(letters, {style.top, style.bottom});
    }

    double Outline() const { return style.OutlineWidth(size); }

private:
    void Resize(double pixels) {
        size = pixels;
        PangoFontDescription* font = pango_font_description_from_string(style.face.c_str());
        pango_font_description_set_absolute_size(font, pixels * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);
        SpaceWords();
    }

    void SpaceWords() {
        if (style.wordSpacing <= 0 || spaces.empty()) return;
        PangoAttrList* attributes = pango_attr_list_new();
        for (const unsigned at : spaces) {
            PangoAttribute* spacing = pango_attr_letter_spacing_new(pango_units_from_double(style.wordSpacing * size));
            spacing->start_index = at;
            spacing->end_index = at + 1;
            pango_attr_list_insert(attributes, spacing);
        }
        pango_layout_set_attributes(layout.get(), attributes);
        pango_attr_list_unref(attributes);
    }

    Canvas& Trace(Canvas& canvas, double x, double y) const {
        cairo_move_to(canvas.Context(), x, y);
        pango_cairo_layout_path(canvas.Context(), layout.get());
        return canvas;
    }

    const TextStyle& style;
    std::vector<unsigned> spaces; // byte offsets
    double size = 0;
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout{nullptr, g_object_unref};
};

} // namespace

std::optional<TextStyle> TextStyle::Named(std::string_view name) {
    static const std::pair<std::string_view, TextStyle> kStyles[] = {
        {"body", {"Lato Bold", kNavy, kNavy, {}, 0}},
        {"regular", {"Lato", kNavy, kNavy, {}, 0}},
        {"heading", {"Lato Heavy", kWhite, kCream, kNavy.Darker(0.2), 0.075}},
        {"gold", {"Lato Heavy", Color::Hex(0xfffbb8), Color::Hex(0xffae1a), kBrown.Darker(0.25), 0.08}},
        // The slant and the outline close the gaps between words.
        {"script", {"Lobster Two Bold Italic", kWhite, Color::Hex(0xffe08a), kBrown.Darker(0.25), 0.07, 0.12}},
    };
    for (const auto& [known, style] : kStyles) {
        if (known == name) return style;
    }
    return std::nullopt;
}

TextStyle TextStyle::InColor(const Color& color) const {
    TextStyle colored = *this;
    colored.bottom = color;
    colored.top = outlineShare > 0 ? color.Lighter(0.35) : color;
    // A dark letter would drown in a dark outline.
    if (color.Brightness() < 0.35) colored.outline = kCream;
    return colored;
}

double TextStyle::OutlineWidth(double pixels) const {
    return outlineShare > 0 ? std::max(outlineShare * pixels, 1.5) : 0;
}

Box DrawText(Canvas& canvas, const std::string& text, const Box& box, const TextStyle& style, double pixels,
             Align align) {
    const auto lock = OneParagraphAtATime();
    Paragraph paragraph(text, style, pixels);
    paragraph.Fit(box, align);
    const TextMetrics metrics = paragraph.Measure();
    const Point corner{box.x + paragraph.Outline(), box.CenterY() - metrics.lineHeight / 2};
    paragraph.Draw(canvas, corner);
    return {corner.x + metrics.ink.x, corner.y + metrics.ink.y, metrics.ink.w, metrics.ink.h};
}

void DrawLine(Canvas& canvas, const std::string& text, Point corner, const TextStyle& style, double pixels) {
    const auto lock = OneParagraphAtATime();
    Paragraph(text, style, pixels).Draw(canvas, corner);
}

TextMetrics MeasureLine(const std::string& text, const TextStyle& style, double pixels) {
    const auto lock = OneParagraphAtATime();
    return Paragraph(text, style, pixels).Measure();
}

} // namespace theme
