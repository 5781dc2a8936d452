/*
 * Dims the frame and turns a spinner at its centre while either loader is up, with Tick's frame
 * count as its clock.
 */
#include "host/views/LoaderView.h"

#include "host/Host.h"
#include "tools/pack/theme/Theme.h"

namespace host {

void LoaderView::Draw(cairo_t* context) const {
    constexpr double kSize = 110;
    constexpr unsigned kFramesPerTurn = 60;
    if (!IsShown()) return;

    const FrameSize frame = host.GetFrameSize();
    const theme::Box screen{0, 0, 1.0 * frame.width, 1.0 * frame.height};
    theme::Canvas canvas(context);
    theme::Draw(canvas, {.look = "dim"}, screen);
    // One turn takes 60 frames: frame 75 gives 15 / 60, a phase of 0.25.
    theme::Draw(canvas, {.look = "spinner", .phase = 1.0 * (frames % kFramesPerTurn) / kFramesPerTurn},
                theme::Box::Around(screen.CenterX(), screen.CenterY(), kSize, kSize));
}

} // namespace host
