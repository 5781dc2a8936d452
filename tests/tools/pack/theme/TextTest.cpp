#include "tools/pack/theme/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr double kPixels = 40;
constexpr unsigned kFaintestInk = 40; // of 255: the edge of the anti-aliasing is not ink

/// The widths of the blank column runs between the first and the last inked column of one painted line.
std::vector<int> GapsBetweenInk(const std::string& text, const theme::TextStyle& style) {
    const theme::TextMetrics metrics = theme::MeasureLine(text, style, kPixels);
    const int width = static_cast<int>(metrics.advance + 4 * kPixels);
    const int height = static_cast<int>(metrics.lineHeight + kPixels);
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    theme::Canvas canvas(context.get());
    theme::DrawLine(canvas, text, {kPixels, kPixels / 2}, style, kPixels);
    cairo_surface_flush(surface.get());

    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<bool> inked(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height && !inked[static_cast<std::size_t>(x)]; ++y) {
            const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            inked[static_cast<std::size_t>(x)] = (pixel >> 24) > kFaintestInk;
        }
    }
    std::vector<int> gaps;
    int run = -1; // no ink seen yet
    for (const bool ink : inked) {
        if (ink) {
            if (run > 0) gaps.push_back(run);
            run = 0;
        } else if (run >= 0) {
            ++run;
        }
    }
    return gaps;
}

// The slanted, outlined letters of the script run into each other across a plain space.
TEST(ThemeText, ScriptCaptionsKeepAClearGapBetweenTheirWords) {
    constexpr int kClearGap = 3; // pixels, at kPixels
    const theme::TextStyle script = *theme::TextStyle::Named("script");
    for (const char* caption : {"CHOOSE A GAME", "THE VIP ROOM"}) {
        SCOPED_TRACE(caption);
        const std::vector<int> gaps = GapsBetweenInk(caption, script);
        EXPECT_EQ(std::count_if(gaps.begin(), gaps.end(), [](int gap) { return gap >= kClearGap; }), 2);
    }
}

} // namespace
