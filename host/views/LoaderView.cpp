#include "host/views/LoaderView.h"

#include "host/Host.h"
#include "host/views/Painting.h"

#include <numbers>

namespace host {

void LoaderView::Draw(cairo_t* canvas) const {
    constexpr double kRadius = 38;
    constexpr double kRadiansPerFrame = 0.12;
    if (!IsShown()) return;

    const FrameSize frame = host.GetFrameSize();
    const double angle = frames * kRadiansPerFrame;
    cairo_save(canvas);
    painting::Dim(canvas);
    painting::SetColour(canvas, 0xffd257);
    cairo_set_line_width(canvas, 10);
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(canvas);
    cairo_arc(canvas, frame.width / 2.0, frame.height / 2.0, kRadius, angle, angle + 1.5 * std::numbers::pi);
    cairo_stroke(canvas);
    cairo_restore(canvas);
}

} // namespace host
