/*
 * Paints whole backdrops: one cove at three times of day, an underwater view, a curtain and a
 * dimming veil. The cove is built from back to front, with the sky first, then the shore, then the
 * palms, and takes its light from a single Daylight record. Later layers hide the loose ends of
 * earlier ones, so the order of the calls matters. Most measures are shares of the box, which lets
 * a scene fit different sizes. Random details come from a generator with a fixed seed.
 */
#include "tools/pack/theme/Looks.h"

#include <cmath>
#include <random>

namespace theme {
namespace {

constexpr auto Hex = Color::Hex;

// The same scatter of stars and glints on every machine.
class Scatter {
public:
    // Gives 0 to 0.9999. The standard fixes the engine's sequence but not how its distributions
    // compute their results, so the number is scaled by hand.
    double Next() { return static_cast<double>(engine() % 10000) / 10000; }

private:
    // Each new Scatter starts the same sequence again. Within one painter, an added or removed
    // draw shifts every detail that is drawn after it.
    std::minstd_rand engine{7};
};

// The cove at one time of day.
struct Daylight {
    Color skyTop, skyMiddle, horizon, seaFar, seaNear, sand, sun, cloud;
    Color dusk; // mixed into the land by its alpha
    // As shares of the box, from its top left corner.
    Point sunPlace;
    // Below the night's count the sun also gets rays.
    int stars;

    // An alpha of 0, as at noon, leaves the land's colour as it is; at night the result is 78
    // percent dusk.
    Color OnLand(const Color& color) const { return color.MixedWith(dusk, dusk.a); }
};

// The values are matched to the members by position, so a new member has to be added at the same
// place in all three records.
constexpr Daylight kNoon{Hex(0x1790e6),
                         Hex(0x62c8f7),
                         Hex(0xfff1c9),
                         Hex(0x0f8fcb),
                         Hex(0x55e6d6),
                         Hex(0xffe3a3),
                         Hex(0xfff6b0),
                         {1, 1, 1, 0.9},
                         {0, 0, 0, 0},
                         {0.7, 0.27},
                         0};
// The sun's centre is at 0.53 and its disc is 0.15 high, so it reaches down to 0.605. That is
// below the horizon, and the sea covers its lower edge.
constexpr Daylight kSunset{Hex(0x4a2a8c),
                           Hex(0xf2608a),
                           Hex(0xffcf6b),
                           Hex(0xd9628a),
                           Hex(0x3f7fb8),
                           Hex(0xf7bd85),
                           Hex(0xfff0a8),
                           {1, 0.8, 0.7, 0.55},
                           {0.24, 0.08, 0.3, 0.6},
                           {0.5, 0.53},
                           20};
constexpr Daylight kNight{Hex(0x090f38),
                          Hex(0x1e2a75),
                          Hex(0x6a4aa8),
                          Hex(0x1b2468),
                          Hex(0x17679c),
                          Hex(0x77709c),
                          Hex(0xf4f6ff),
                          {0.6, 0.6, 0.9, 0.2},
                          {0.03, 0.04, 0.18, 0.78},
                          {0.7, 0.27},
                          140};
// The share of the height at which the sky's gradient ends and the sea begins; sky and shore must
// agree on it.
constexpr double kHorizon = 0.58;

// Everything in the box below a gentle wave.
Canvas& TraceWave(Canvas& canvas, const Box& box, double level, double height, double waves, double shift) {
    constexpr int kSteps = 96;
    cairo_move_to(canvas.Context(), box.x, box.Bottom());
    for (int step = 0; step <= kSteps; ++step) {
        const double along = static_cast<double>(step) / kSteps;
        // The second, faster sine breaks the regular rhythm. The sum stays within 1.3 either way,
        // so a level of 0.8 with a height of 0.04 keeps between 0.748 and 0.852.
        const double swell = std::sin((along * waves + shift) * kTurn) + 0.3 * std::sin(along * waves * 2.7 * kTurn);
        cairo_line_to(canvas.Context(), box.x + along * box.w, box.y + (level + swell * height) * box.h);
    }
    cairo_line_to(canvas.Context(), box.Right(), box.Bottom());
    return canvas;
}

void PaintCloud(Canvas& canvas, const Box& box, const Color& color) {
    canvas.Rounded(box.Part(0, 0.55, 1, 0.45), box.h).Ellipse(box.Part(0.14, 0.25, 0.3, 0.7));
    canvas.Ellipse(box.Part(0.33, 0, 0.36, 0.95)).Ellipse(box.Part(0.6, 0.3, 0.27, 0.65));
    // All puffs are one path with one fill, so the translucent colour does not build up where they
    // overlap.
    canvas.FillDown(box, {color, color.WithAlpha(color.a * 0.55)});
}

// A feathered leaf that arches out of the origin, one unit long.
void PaintFrond(Canvas& canvas, double angle, const Color& color) {
    constexpr int kLeaflets = 16;
    // A straight line at the given angle with a droop that grows with the square of the distance:
    // at angle 0 the tip ends at (1, 0.5). The sine is negated because y grows downwards.
    const auto spine = [&](double t) { return Point{std::cos(angle) * t, -std::sin(angle) * t + 0.5 * t * t}; };
    for (int leaflet = 0; leaflet < kLeaflets; ++leaflet) {
        const double t = static_cast<double>(leaflet) / kLeaflets;
        const Point from = spine(t), to = spine(t + 0.13);
        // Leaflets are short at both ends of the spine, about 0.46 at its root, and longest, at
        // 1.5, near the middle.
        const double length = 1.5 * std::sin((t * 0.85 + 0.1) * kTurn / 2);
        const Point along{to.x - from.x, to.y - from.y};
        for (const double side : {-1.0, 1.0}) {
            // Steps sideways from the spine, at a right angle to it, then a little forwards and
            // down.
            const Point tip{to.x + along.x * 0.5 - side * along.y * length * 0.8,
                            to.y + along.y * 0.5 + side * along.x * length * 0.8 + 0.03};
            // A positive product means that the leaflet hangs below the spine, so the underside
            // gets the darker green.
            canvas.Polygon({from, tip, to}).Fill(side * along.x > 0 ? color.Darker(0.2) : color);
        }
    }
}

void PaintPalm(Canvas& canvas, Point foot, Point crown, const Daylight& light) {
    constexpr int kRings = 16;
    const double height = foot.y - crown.y;
    canvas.Glow(Box::Around(foot.x, foot.y, height * 0.5, height * 0.08), kBrown.WithAlpha(0.4));
    // The height grows evenly but the sideways shift with the square of t, so the trunk leaves the
    // ground upright and leans more towards the crown.
    const auto trunk = [&](double t) { return Point{foot.x + (crown.x - foot.x) * t * t, foot.y - height * t}; };
    for (int ring = 0; ring < kRings; ++ring) {
        const double t = static_cast<double>(ring) / kRings, half = height * (0.036 - 0.016 * t);
        // Each ring runs a tenth of its length into the next, so no gaps show between them.
        const Point low = trunk(t), high = trunk(t + 1.1 / kRings);
        canvas
            .Polygon({{low.x - half * 0.85, low.y},
                      {high.x - half, high.y},
                      {high.x + half, high.y},
                      {low.x + half * 0.85, low.y}})
            .FillDown({0, high.y, 1, low.y - high.y}, {light.OnLand(Hex(0xc48a4a)), light.OnLand(Hex(0x8f5a2b))});
    }
    const SavedState saved(canvas);
    cairo_translate(canvas.Context(), crown.x, crown.y);
    // PaintFrond draws in units of one leaf, so here a leaf becomes 0.42 of the trunk's height
    // long.
    cairo_scale(canvas.Context(), height * 0.42, height * 0.42);
    // The darker fronds come first and show between the brighter ones painted over them.
    for (const double degrees : {-20, 200, 35, 145, 85})
        PaintFrond(canvas, degrees * kTurn / 360, light.OnLand(Hex(0x1d9150)));
    for (const double degrees : {8, 172, 60, 118})
        PaintFrond(canvas, degrees * kTurn / 360, light.OnLand(Hex(0x44c257)));
    canvas.Circle(-0.06, 0.07, 0.06).Circle(0.06, 0.08, 0.06).Fill(light.OnLand(kBrown));
}

void PaintSky(Canvas& canvas, const Box& box, const Daylight& light) {
    canvas.Rounded(box, 0).FillDown(box.Part(0, 0, 1, kHorizon), {light.skyTop, light.skyMiddle, light.horizon});
    Scatter scatter;
    for (int star = 0; star < light.stars; ++star) {
        // Initialisers in a declaration run from left to right, which fixes the order of the
        // draws. As arguments of a single call their order would be unspecified.
        const double x = scatter.Next(), y = scatter.Next(), size = 0.6 + 1.6 * scatter.Next();
        // Stars keep to the upper 45 percent of the box and fade towards the lower end of that
        // band.
        canvas.Circle(box.x + x * box.w, box.y + y * box.h * 0.45, size).Fill(kWhite.WithAlpha(1 - y));
    }
    const Box sun =
        Box::Around(box.x + light.sunPlace.x * box.w, box.y + light.sunPlace.y * box.h, box.h * 0.15, box.h * 0.15);
    // True at noon and at sunset, so the night's disc has no rays. The negative inset enlarges the
    // box to 1.75 times the scene's height.
    if (light.stars < kNight.stars) PaintRays(canvas, sun.Inset(-box.h * 0.8), light.sun.WithAlpha(0.22), 0.2);
    canvas.Glow(sun.Inset(-box.h * 0.18), light.sun.WithAlpha(0.7));
    canvas.Ellipse(sun).FillDown(sun, {light.sun.Lighter(0.7), light.sun});
    for (const Box& cloud : {Box{0.22, 0.2, 0.15, 0.09}, Box{0.42, 0.36, 0.1, 0.055}, Box{0.72, 0.38, 0.14, 0.075},
                             Box{0.5, 0.1, 0.09, 0.05}}) {
        PaintCloud(canvas, box.Part(cloud.x, cloud.y, cloud.w, cloud.h), light.cloud);
    }
    // Haze from the horizon's colour makes the islands look distant. Their ellipses reach below
    // the horizon, and the sea painted afterwards cuts them off there.
    const Color island = light.OnLand(Hex(0x2f9f86)).MixedWith(light.horizon, 0.25);
    canvas.Ellipse(box.Part(0.1, 0.505, 0.17, 0.2))
        .Ellipse(box.Part(0.72, 0.54, 0.2, 0.12))
        .Fill(island.MixedWith(light.skyMiddle, 0.35));
    canvas.Ellipse(box.Part(0.2, 0.54, 0.16, 0.12)).Fill(island);
}

/// A starfish lying in the sand, shaded and rimmed like the rest of the beach, well away from the corners where
/// screens write their small print.
void PaintStarfish(Canvas& canvas, const Box& box, const Daylight& light) {
    // A slightly larger dark star underneath serves as the rim.
    canvas.Star(box.Inset(-box.h * 0.06), 5, 0.45).Fill(light.OnLand(kCoral.Darker(0.35)));
    canvas.Star(box, 5, 0.45).FillDown(box, {light.OnLand(kCoral.Lighter(0.25)), light.OnLand(kCoral)});
    canvas.Circle(box.CenterX(), box.CenterY(), box.h * 0.1).Fill(light.OnLand(kCoral.Lighter(0.45)));
}

void PaintShore(Canvas& canvas, const Box& box, const Daylight& light) {
    const Box sea = box.Part(0, kHorizon, 1, 0.22);
    canvas.Rounded(box.Part(0, kHorizon, 1, 1 - kHorizon), 0).FillDown(sea, {light.seaFar, light.seaNear});
    canvas.Glow(sea.Part(light.sunPlace.x - 0.12, 0, 0.24, 0.8), light.sun.WithAlpha(0.4));
    Scatter scatter;
    for (int glint = 0; glint < 70; ++glint) {
        const double x = scatter.Next(), y = scatter.Next();
        // Glints lower down are nearer to the viewer and so larger: the width grows from 0.012 to
        // 0.047 of the sea's.
        canvas.Ellipse(sea.Part(x, y * 0.85, 0.012 + 0.035 * y, 0.008 + 0.014 * y))
            .Fill(light.sun.Lighter(0.6).WithAlpha(0.4));
    }
    // Four bands from the water to the dry sand. Each starts lower than the one before and covers
    // all of it but a strip, so they must be painted in this order.
    TraceWave(canvas, box, 0.765, 0.012, 3, 0.3).Fill(kWhite.WithAlpha(0.22));
    TraceWave(canvas, box, 0.79, 0.014, 2.2, 0.1).Fill(light.sand.Lighter(0.8));
    TraceWave(canvas, box, 0.805, 0.015, 2.2, 0.13).Fill(light.sand.Darker(0.1));
    TraceWave(canvas, box, 0.83, 0.013, 2.2, 0.18)
        .FillDown(box.Part(0, 0.8, 1, 0.2), {light.sand, light.sand.MixedWith(kOrange, 0.2)});
    for (int grain = 0; grain < 160; ++grain) {
        const double x = scatter.Next(), y = scatter.Next();
        canvas.Ellipse(box.Part(x, 0.85 + 0.15 * y, 0.003, 0.003)).Fill(kBrown.WithAlpha(0.18));
    }
    PaintStarfish(canvas, Box::Around(box.x + box.w * 0.64, box.y + box.h * 0.9, box.h * 0.05, box.h * 0.04), light);
}

// Taking the light as a template argument makes one plain function for each time of day, which is
// what the pointer in Look can hold.
template <const Daylight& light>
Face Cove(Canvas& canvas, const Request& request) {
    const Box& box = request.box;
    const SavedState saved(canvas);
    // Cuts everything that follows to the rounded box, as waves, rays and fronds may reach past
    // it. The saved state lifts the clip on return.
    cairo_clip(canvas.Rounded(box, request.Radius(0)).Context());
    PaintSky(canvas, box, light);
    PaintShore(canvas, box, light);
    const auto at = [&](double x, double y) { return Point{box.x + x * box.w, box.y + y * box.h}; };
    PaintPalm(canvas, at(0.07, 0.9), at(0.04, 0.45), light);
    PaintPalm(canvas, at(0.11, 0.93), at(0.16, 0.3), light);
    PaintPalm(canvas, at(0.9, 0.93), at(0.86, 0.35), light);
    return {box.Inset(box.Side() * 0.1)};
}

Face Underwater(Canvas& canvas, const Request& request) {
    const Box& box = request.box;
    const SavedState saved(canvas);
    cairo_clip(canvas.Rounded(box, request.Radius(0)).Context());
    canvas.Rounded(box, 0).FillDown(box, {Hex(0x35d0dc), Hex(0x1179bd), Hex(0x123a7a)});
    // The centre lies above the box, so only beams that fan downwards are seen. With a radius of
    // 1.3 heights from 0.2 above the top they reach 1.1 heights down, just past the bottom.
    PaintRays(canvas, Box::Around(box.CenterX(), box.y - box.h * 0.2, box.h * 2.6, box.h * 2.6), kWhite.WithAlpha(0.25),
              0);
    TraceWave(canvas, box, 0.8, 0.04, 1.6, 0.2).Fill(Hex(0x11498a));
    Scatter scatter;
    for (int weed = 0; weed < 26; ++weed) {
        const double x = box.x + scatter.Next() * box.w, height = box.h * (0.14 + 0.2 * scatter.Next());
        cairo_move_to(canvas.Context(), x, box.Bottom());
        // An S curve whose end is straight above its root.
        cairo_rel_curve_to(canvas.Context(), height * 0.3, -height * 0.4, -height * 0.3, -height * 0.6, 0, -height);
        // Every fourth weed, starting with the first, is pink.
        canvas.Stroke((weed % 4 ? kTeal : kPink).Darker(0.3), box.h * 0.016);
    }
    // The nearer dune is painted after the weeds and hides their roots.
    TraceWave(canvas, box, 0.89, 0.015, 2.4, 0.6).Fill(kSand.MixedWith(kBlue, 0.45));
    for (int bubble = 0; bubble < 40; ++bubble) {
        const double x = scatter.Next(), y = scatter.Next(), size = scatter.Next();
        canvas.Circle(box.x + x * box.w, box.y + y * box.h * 0.8, box.h * (0.004 + 0.014 * size))
            .Stroke(kWhite.WithAlpha(0.3), 1.5);
    }
    return {box.Inset(box.Side() * 0.1)};
}

Face Curtain(Canvas& canvas, const Request& request) {
    constexpr double kFoldWidth = 64;
    const Box& box = request.box;
    for (double x = 0; x < box.w; ++x) {
        // The inner sine shifts the folds against each other, so they are not evenly spaced. The
        // shade runs from 0 to 1, which darkens the cloth by 0.08 to 0.5.
        const double shade = (1 + std::sin(x / kFoldWidth * kTurn + std::sin(x / 90))) / 2;
        canvas.Rounded({box.x + x, box.y, 1, box.h}, 0).Fill(request.color.Darker(0.08 + 0.42 * shade));
    }
    canvas.Rounded(box, 0).FillDown(box, {kBlack.WithAlpha(0.35), kBlack.WithAlpha(0), kBlack.WithAlpha(0.2)});
    const Box hem = box.Part(0, 0.97, 1, 0.03);
    canvas.Rounded(hem, 0).FillDown(hem, {kGold.Lighter(0.5), kGold.Darker(0.25)});
    return {box.Inset(box.Side() * 0.1), request.color};
}

Face Dim(Canvas& canvas, const Request& request) {
    // What lies underneath still shows through at 32 percent. The given alpha replaces the one in
    // the request's colour.
    canvas.Rounded(request.box, request.Radius(0)).Fill(request.color.WithAlpha(0.68));
    return {request.box};
}

// The coves and the underwater view do not read the request's colour, so their entries name none.
constexpr Look kSceneLooks[] = {
    {"beach", Cove<kNoon>},     {"sunset", Cove<kSunset>},  {"night", Cove<kNight>},
    {"underwater", Underwater}, {"curtain", Curtain, kRed}, {"dim", Dim, Hex(0x071630)},
};

} // namespace

std::span<const Look> SceneLooks() { return kSceneLooks; }

} // namespace theme
