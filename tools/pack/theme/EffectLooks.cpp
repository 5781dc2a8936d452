/*
 * Paints light effects and turning things: rays, glows, sparkles, a coin, a spinner and a wheel.
 * Motion comes solely from the picture's phase, and no painter remembers an earlier frame, so the
 * same phase gives the same image. PaintRays and PaintSparkle stand outside the unnamed namespace
 * because they are declared for the other looks as well; Rays and Sparkle wrap them for use by
 * name.
 */
#include "tools/pack/theme/Looks.h"

#include <cmath>

namespace theme {
namespace {

void TraceWedge(cairo_t* context, const Box& circle, double from, double to) {
    cairo_move_to(context, circle.CenterX(), circle.CenterY());
    // Cairo joins the centre to the start of the arc with a line, and closing the path adds the
    // other straight edge.
    cairo_arc(context, circle.CenterX(), circle.CenterY(), circle.Side() / 2, from, to);
    cairo_close_path(context);
}

} // namespace

void PaintRays(Canvas& canvas, const Box& box, const Color& color, double phase) {
    constexpr int kRays = 14;
    const SavedState saved(canvas);
    for (int ray = 0; ray < kRays; ++ray) {
        // Each ray fills half of its slot of 1/14 turn, about 13 degrees. Raising the phase by 1
        // moves every ray into the next slot, so a run from 0 to 1 repeats without a jump.
        TraceWedge(canvas.Context(), box, (ray + phase) * kTurn / kRays, (ray + phase + 0.5) * kTurn / kRays);
    }
    // The rays together become the clip through which a single glow shines; the saved state lifts
    // it again on return.
    cairo_clip(canvas.Context());
    canvas.Glow(box.Square(), color);
}

void PaintSparkle(Canvas& canvas, const Box& box, const Color& color) {
    canvas.Glow(box, color.WithAlpha(0.6));
    canvas.Star(box, 4, 0.2).Fill(color.Lighter(0.7));
}

namespace {

Face Coin(Canvas& canvas, const Request& request) {
    const Box whole = request.box.Square().Inset(1);
    // Phase 0 shows the full face, 0.5 the edge and 1 the full face again. The floor of 0.14 keeps
    // the coin visible when it is edge on.
    const double width = whole.w * std::max(std::abs(std::cos(request.picture.phase * kTurn / 2)), 0.14);
    const double thickness = (whole.w - width) * 0.08;
    // The face moves left by as much as the darker back moves right, so the pair stays centred.
    // For a coin 100 wide at phase 0.5 the face is 14 wide and each moves 6.88.
    const Box face = Box::Around(whole.CenterX() - thickness, whole.CenterY(), width, whole.h);
    const Color& color = request.color;
    canvas.Ellipse(face.Moved(2 * thickness, 0)).Fill(color.MixedWith(kBrown, 0.55));
    canvas.Ellipse(face).FillDown(face, {color.Lighter(0.65), color, color.MixedWith(kBrown, 0.25)});
    canvas.Ellipse(face).Stroke(kBrown, std::max(whole.w * 0.03, 1.0));
    canvas.Ellipse(face.Part(0.14, 0.14, 0.72, 0.72)).FillDown(face, {color.MixedWith(kOrange, 0.9), color});
    canvas.Star(face.Part(0.22, 0.23, 0.56, 0.56), 5, 0.48).Fill(color.Lighter(0.75));
    // The whole square and not the narrowed face, so the room does not change as the coin turns.
    return {whole};
}

Face Spinner(Canvas& canvas, const Request& request) {
    constexpr int kDots = 12;
    const Box& box = request.box;
    for (int dot = 0; dot < kDots; ++dot) {
        const double age = static_cast<double>(dot) / kDots;
        // Angles run clockwise from the top. Dot 0 leads at the phase and the others trail behind
        // it, smaller and fainter: at phase 0.25 dot 0 is at the right and dot 3 at the top.
        const double angle = (request.picture.phase - age) * kTurn;
        canvas
            .Circle(box.CenterX() + std::sin(angle) * box.Side() * 0.39,
                    box.CenterY() - std::cos(angle) * box.Side() * 0.39, box.Side() * (0.095 - 0.05 * age))
            .Fill(request.color.Lighter(0.5 * (1 - age)).WithAlpha(1 - 0.85 * age));
    }
    return {box.Inset(box.Side() * 0.25)};
}

Face Rays(Canvas& canvas, const Request& request) {
    PaintRays(canvas, request.box, request.color, request.picture.phase);
    canvas.Glow(request.box.Square().Inset(request.box.Side() * 0.15), request.color.WithAlpha(0.7));
    return {request.box.Inset(request.box.Side() * 0.22)};
}

Face Glow(Canvas& canvas, const Request& request) {
    canvas.Glow(request.box, request.color);
    return {request.box.Inset(request.box.Side() * 0.2)};
}

Face Sparkle(Canvas& canvas, const Request& request) {
    // The inset goes from 0 at phase 0 to 0.4 of the side at phase 0.5, where a fifth of the width
    // is left, and back.
    const double shrink = (1 - std::cos(request.picture.phase * kTurn)) * 0.2;
    PaintSparkle(canvas, request.box.Square().Inset(request.box.Side() * shrink), request.color);
    return {request.box};
}

void PaintWedgeLabel(Canvas& canvas, const Box& disc, double angle, double span, const std::string& label) {
    const SavedState saved(canvas);
    const double radius = disc.w / 2;
    // The second limit rules up to 14 equal wedges; from 15 on the labels shrink with the wedge.
    const double height = std::min(span * radius * 0.55, radius * 0.24);
    cairo_translate(canvas.Context(), disc.CenterX(), disc.CenterY());
    // After this the x axis runs along the middle of the wedge, so the label reads outwards, from
    // 0.32 to 0.94 of the radius.
    cairo_rotate(canvas.Context(), angle);
    DrawText(canvas, label, Box::Around(radius * 0.63, 0, radius * 0.62, height), *TextStyle::Named("heading"),
             height * 0.8);
}

Face Wheel(Canvas& canvas, const Request& request) {
    constexpr Color kWedges[] = {kCoral, kGold, kTeal, kPurple, kGreen, kPink, kBlue, kOrange};
    constexpr int kBulbs = 24;
    const std::vector<std::string>& labels = request.picture.labels;
    // Without labels there is one wedge for each colour.
    const size_t count = labels.empty() ? std::size(kWedges) : labels.size();
    const Box whole = request.box.Square().Inset(1);
    const double rim = whole.w * 0.05, span = kTurn / static_cast<double>(count);
    // Reaches 1 under the rim, which is painted later and hides the seam.
    const Box disc = whole.Inset(rim - 1);

    for (size_t wedge = 0; wedge < count; ++wedge) {
        // The quarter turn puts the middle of the first wedge at the top; the others follow
        // clockwise.
        const double angle = static_cast<double>(wedge) * span - kTurn / 4;
        // The last wedge also touches the first. With 9 labels the cycle of eight colours would
        // end on coral beside coral, so that wedge becomes teal.
        const bool meetsItsOwnColor = wedge + 1 == count && wedge % std::size(kWedges) == 0;
        TraceWedge(canvas.Context(), disc, angle - span / 2, angle + span / 2);
        canvas.Fill(meetsItsOwnColor ? kTeal : kWedges[wedge % std::size(kWedges)]);
        TraceWedge(canvas.Context(), disc, angle - span / 2, angle + span / 2);
        canvas.Stroke(kCream, 2);
        if (!labels.empty()) PaintWedgeLabel(canvas, disc, angle, span, labels[wedge]);
    }
    canvas.Glow(disc.Inset(disc.w * 0.2), kWhite.WithAlpha(0.45));
    PaintGoldRim(canvas, whole, whole.w / 2, rim);
    for (int bulb = 0; bulb < kBulbs; ++bulb) {
        // Puts the bulbs on the middle line of the rim: 95 from the centre for a wheel 200 wide
        // with a rim of 10.
        const double angle = kTurn * bulb / kBulbs, reach = (whole.w - rim) / 2;
        canvas.Circle(whole.CenterX() + std::cos(angle) * reach, whole.CenterY() + std::sin(angle) * reach, rim * 0.27)
            .Fill(bulb % 2 ? kWhite : kCoral);
    }
    const Box hub = whole.Inset(whole.w * 0.4);
    PaintGloss(canvas, hub, hub.w / 2, kNavy);
    return {PaintGoldRim(canvas, hub, hub.w / 2, rim / 2).Inset(rim / 3), kNavy};
}

constexpr Color kSunlight = Color::Hex(0xffe680);

constexpr Look kEffectLooks[] = {
    {"coin", Coin, kGold},     {"spinner", Spinner, kGold},     {"rays", Rays, kSunlight},
    {"glow", Glow, kSunlight}, {"sparkle", Sparkle, kSunlight}, {"wheel", Wheel},
};

} // namespace

std::span<const Look> EffectLooks() { return kEffectLooks; }

} // namespace theme
