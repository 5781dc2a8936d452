#include "tools/pack/theme/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr double kPixels = 40;
constexpr unsigned kFaintestInk = 40; // of 255: the edge of the anti-aliasing is not ink

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Two lines in each style at many sizes, as the packer's font and button jobs draw them: more sizes of each face than
/// the glyph cache keeps, so that drawing them pushes out glyphs that another thread is drawing.
Surface DrawSampler(double firstPixels, int sizes) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 240), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    theme::Canvas canvas(context.get());
    for (const char* name : {"body", "regular", "heading", "gold", "script"}) {
        const theme::TextStyle style = *theme::TextStyle::Named(name);
        for (int size = 0; size < sizes; ++size) {
            const double pixels = firstPixels + size * 0.25;
            theme::DrawLine(canvas, "0123456789 COLLECT", {4, size * 3.0}, style, pixels);
            theme::DrawText(canvas, "PLAY NOW AND WIN", {160, size * 3.0, 150, pixels * 1.5}, style, pixels);
        }
    }
    cairo_surface_flush(surface.get());
    return surface;
}

bool SamePixels(cairo_surface_t* one, cairo_surface_t* other) {
    const auto bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(one)) *
                       static_cast<std::size_t>(cairo_image_surface_get_height(one));
    return std::memcmp(cairo_image_surface_get_data(one), cairo_image_surface_get_data(other), bytes) == 0;
}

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

// The packer draws on a thread for each core, and threads that draw the same face at the same size share its glyphs.
// Drawn on many threads at once, the letters came out different now and then from the same letters drawn alone, and
// the packer once locked up for good, each of its threads waiting for a lock that another held.
TEST(ThemeText, ManyThreadsDrawLettersAsOneDrawsThemAlone) {
    constexpr int kThreads = 12;
    constexpr int kSizes = 24;
    constexpr int kRounds = 3;
    const auto firstPixels = [](int thread) { return 12 + thread % 4 * kSizes * 0.25; }; // three threads at each
    std::vector<Surface> alone;
    for (int thread = 0; thread < kThreads; ++thread) alone.push_back(DrawSampler(firstPixels(thread), kSizes));
    std::vector<int> differing(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            const auto at = static_cast<std::size_t>(thread);
            for (int round = 0; round < kRounds; ++round) {
                if (!SamePixels(DrawSampler(firstPixels(thread), kSizes).get(), alone[at].get())) ++differing[at];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(differing, std::vector<int>(kThreads));
}

} // namespace
