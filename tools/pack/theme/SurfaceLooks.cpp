/*
 * Paints the surfaces that texts and icons stand on, from panels, cards and bars to ribbons,
 * badges, bubbles and meters. It also holds the gloss, the well and the gold rim, which the
 * control and effect looks use too. A typical painter lays down a shadow, the body, some light and
 * then the rim, because the rim has to cover the body's edge. It returns the room left inside and
 * the colour behind it. Some looks paint nothing and only choose a text style.
 */
#include "tools/pack/theme/Looks.h"

namespace theme {

void PaintGloss(Canvas& canvas, const Box& box, double radius, const Color& color) {
    canvas.Rounded(box, radius).FillDown(box, {color.Lighter(0.3), color, color.Darker(0.14)});
    // A box of 200 by 60 has a margin of 4, which leaves a shine (60 - 8) * 0.48 = 25 high. On
    // tall boxes the shine stops growing at 44.
    const double margin = std::min(box.Side() * 0.07, 4.0);
    Box shine = box.Inset(margin + radius * 0.12, margin);
    shine.h = std::min(shine.h * 0.48, 44.0);
    // Saved only after the body is painted, since the clip is meant for the shine alone. It keeps
    // the shine from crossing the rounded corners.
    const SavedState saved(canvas);
    cairo_clip(canvas.Rounded(box.Inset(margin * 0.7), radius - margin).Context());
    canvas.Rounded(shine, radius - margin).FillDown(shine, {kWhite.WithAlpha(0.5), kWhite.WithAlpha(0.06)});
}

void PaintWell(Canvas& canvas, const Box& box, double radius, const Color& color) {
    // The gradient spans only the top 10 units, however tall the box is, so the dark part looks
    // like a shadow cast by the upper edge.
    canvas.Rounded(box, radius).FillDown({box.x, box.y, box.w, 10}, {color.Darker(0.2), color});
    canvas.Rounded(box.Inset(0.75), radius).Stroke(color.Darker(0.3).WithAlpha(0.55), 1.5);
}

Box PaintGoldRim(Canvas& canvas, const Box& box, double radius, double width) {
    const Box inside = box.Inset(width);
    const SavedState saved(canvas);
    // With two outlines in one path, even-odd fills only the ring between them. Under cairo's
    // default winding rule, outlines of the same direction would fill the middle too and cover
    // what is already painted there. The saved state restores the rule on return.
    cairo_set_fill_rule(canvas.Context(), CAIRO_FILL_RULE_EVEN_ODD);
    canvas.Rounded(box, radius).Rounded(inside, radius - width);
    canvas.FillDown(box, {Color::Hex(0xfff2a8), kGold, Color::Hex(0xffd75e), Color::Hex(0xe08a12)});
    canvas.Rounded(box.Inset(0.6), radius).Stroke(kBrown.WithAlpha(0.85), 1.2);
    canvas.Rounded(inside, radius - width).Stroke(kBrown.WithAlpha(0.55), 1.2);
    return inside;
}

namespace {

// How far a bubble's tail stands out from its body, in canvas units.
constexpr double kTailLength = 14;

// Paints a shadow along the edge of the box, and returns the room for what casts it.
Box Raise(Canvas& canvas, const Box& box, double radius, double height) {
    canvas.Shadow(box.Part(0, 0.02, 1, 0.98), radius, height);
    // Smaller than the box and raised, so that more of the shadow shows below than above. A height
    // of 4 leaves 1.2 at the top, 2.8 at the sides and 4.4 at the bottom.
    return box.Inset(height * 0.7).Moved(0, -height * 0.4);
}

Face Panel(Canvas& canvas, const Request& request) {
    const double side = request.box.Side();
    const double radius = request.Radius(std::min(side * 0.2, 36.0));
    // A side of 200 gives a rim of 6; the limits hold below 100 and above 300.
    const double rim = std::clamp(side * 0.03, 3.0, 9.0);
    const Box body = Raise(canvas, request.box, radius, rim);
    const Color& color = request.color;
    // Cream, at about 0.96, counts as light; gold, at about 0.75, does not. Light panels shade
    // towards sand, as the usual darkening would tint them violet.
    const bool light = color.Brightness() > 0.8;
    const Color foot = light ? color.MixedWith(kSand, 0.6) : color.Darker(0.45);
    // One unit smaller than the rim's outline, so the body does not show around the gold.
    canvas.Rounded(body.Inset(1), radius).FillDown(body, {light ? color.Lighter(0.4) : color, foot});
    canvas.Glow(body.Part(0.05, 0, 0.9, 0.7), kWhite.WithAlpha(light ? 0.4 : 0.14));
    const Box inside = PaintGoldRim(canvas, body, radius, rim);
    // The line lies 1.8 rims inside the body, and its radius is reduced by as much to stay
    // parallel to the rim.
    canvas.Rounded(inside.Inset(rim * 0.8), radius - rim * 1.8).Stroke(kGold.WithAlpha(0.3), 1.5);
    Face face{inside.Inset(rim * 2), color};
    // The face's box is smaller still; this records where the gold itself ends.
    face.innerEdge = inside;
    return face;
}

Face Inset(Canvas& canvas, const Request& request) {
    const double side = request.box.Side();
    PaintWell(canvas, request.box, request.Radius(std::min(side * 0.25, 18.0)), request.color);
    // A side of 60 leaves a margin of 9; from about 93 upwards it stays at 14.
    return {request.box.Inset(std::min(side * 0.15, 14.0)), request.color};
}

Face Card(Canvas& canvas, const Request& request) {
    const double side = request.box.Side();
    const double radius = request.Radius(std::min(side * 0.2, 20.0));
    const Box body = Raise(canvas, request.box, radius, 4);
    const Color& color = request.color;
    const bool light = color.Brightness() > 0.8;
    canvas.Rounded(body, radius)
        .FillDown(body, {color.Lighter(0.15), light ? color.MixedWith(kSand, 0.35) : color.Darker(0.2)});
    canvas.Rounded(body.Inset(1), radius).Stroke(light ? kSand.Darker(0.12) : color.Lighter(0.5), 2);
    // The icon goes above the text when the card is less than twice as wide as it is high: 150 by
    // 100 stacks, 200 by 100 does not.
    return {body.Inset(std::min(side * 0.1, 16.0)), color, nullptr, body.w < 2 * body.h};
}

Face Tile(Canvas& canvas, const Request& request) {
    const double side = request.box.Side();
    const double radius = request.Radius(std::min(side * 0.18, 30.0));
    const double rim = std::clamp(side * 0.035, 2.5, 7.0);
    const Box body = Raise(canvas, request.box, radius, rim);
    const Color& color = request.color;
    canvas.Rounded(body.Inset(1), radius).FillDown(body, {color.Lighter(0.25), color, color.Darker(0.45)});
    {
        // The inner block ends the clip before the rim is painted, because the rim reaches out to
        // the body's edge, 1 beyond the clip.
        const SavedState saved(canvas);
        cairo_clip(canvas.Rounded(body.Inset(1), radius).Context());
        const double reach = 1.3 * std::max(body.w, body.h);
        PaintRays(canvas, Box::Around(body.CenterX(), body.y + body.h * 0.4, reach, reach), kWhite.WithAlpha(0.35), 0);
        // Most of this wide ellipse lies outside the tile; its lower arc leaves a sheen over the
        // top 27 percent.
        canvas.Ellipse(body.Part(-0.3, -0.35, 1.6, 0.62)).Fill(kWhite.WithAlpha(0.13));
    }
    return {PaintGoldRim(canvas, body, radius, rim).Inset(side * 0.06), color, nullptr, body.w < 2 * body.h};
}

Face Bar(Canvas& canvas, const Request& request) {
    const Box& box = request.box;
    const Color& color = request.color;
    canvas.Rounded(box, request.Radius(0)).FillDown(box, {color.MixedWith(kTeal, 0.35), color, color.Darker(0.25)});
    const SavedState saved(canvas);
    // Lets the gold trims, which are plain strips, follow the corners when the bar is rounded.
    cairo_clip(canvas.Rounded(box, request.Radius(0)).Context());
    for (const Box& trim : {Box{box.x, box.y, box.w, 2}, Box{box.x, box.Bottom() - 4, box.w, 4}}) {
        canvas.Rounded(trim, 0).FillDown(trim, {kGold.Lighter(0.6), kGold.Darker(0.15)});
    }
    return {box.Inset(box.Side() * 0.15), color};
}

Face Pill(Canvas& canvas, const Request& request) {
    const Box& box = request.box;
    const double radius = request.Radius(box.Side() / 2);
    // The well is 1 smaller than the rim painted over it, so its edge stays hidden.
    PaintWell(canvas, box.Inset(1), radius, request.color);
    PaintGoldRim(canvas, box, radius, std::clamp(box.Side() * 0.07, 2.0, 4.0));
    return {box.Inset(box.Side() * 0.3, box.Side() * 0.14), request.color};
}

Face Field(Canvas& canvas, const Request& request) {
    const Box body = request.box.Inset(1.5);
    PaintWell(canvas, body, request.Radius(12), request.color);
    canvas.Rounded(body, request.Radius(12)).Stroke(kTeal, 2.5);
    return {body.Inset(14, body.h * 0.15), request.color};
}

Face Fill(Canvas& canvas, const Request& request) {
    canvas.Rounded(request.box, request.Radius(0)).Fill(request.color);
    return {request.box.Inset(request.box.Side() * 0.1), request.color};
}

Face Frame(Canvas& canvas, const Request& request) {
    const double side = request.box.Side();
    // Nothing is filled inside the rim, so no background is reported.
    return {PaintGoldRim(canvas, request.box, request.Radius(side * 0.15), std::clamp(side * 0.05, 3.0, 7.0))};
}

Face Divider(Canvas& canvas, const Request& request) {
    const Box& box = request.box;
    canvas.Ellipse(box.w > box.h ? box.Inset(0, box.h / 2 - 1.5) : box.Inset(box.w / 2 - 1.5, 0)).Fill(request.color);
    return {box};
}

Face Disc(Canvas& canvas, const Request& request) {
    canvas.Ellipse(request.box.Inset(0.5)).Fill(request.color);
    return {request.box.Inset(request.box.Side() * 0.16), request.color};
}

Face Ribbon(Canvas& canvas, const Request& request) {
    const Box& box = request.box;
    const Color& color = request.color;
    const double wing = std::min(box.h * 0.55, box.w * 0.14);
    // The band leaves a wing free at each side and ends above the bottom, where the tails hang
    // out.
    const Box band{box.x + wing, box.y + 1, box.w - 2 * wing, box.h * 0.82};
    for (const double side : {-1.0, 1.0}) {
        // Measures inwards from the left edge for side -1 and from the right edge for side 1, so
        // one set of points draws both tails.
        const auto x = [&](double fromEdge) { return box.CenterX() + side * (box.w / 2 - fromEdge); };
        const double top = box.y + box.h * 0.26, bottom = box.Bottom() - 1, fold = wing * 1.6;
        // The last point lies further in than the corners and cuts the notch. The tail runs 0.6 of
        // a wing under the band, which is painted later.
        canvas
            .Polygon(
                {{x(1), top}, {x(fold), top}, {x(fold), bottom}, {x(1), bottom}, {x(wing / 2), (top + bottom) / 2}})
            .FillDown(box, {color, color.Darker(0.32)});
        // The dark triangle is the fold where the ribbon turns behind the band.
        canvas.Polygon({{x(wing), band.Bottom() - 3}, {x(fold), band.Bottom() - 3}, {x(fold), bottom}})
            .Fill(color.Darker(0.6));
    }
    canvas.Rounded(band, 7).FillDown(band, {color.Lighter(0.22), color, color.Darker(0.15)});
    canvas.Rounded(band, 7).Stroke(color.Darker(0.45), 1.5);
    for (const double height : {0.08, 0.89})
        canvas.Rounded(band.Part(0.005, height, 0.99, 0.03), 1).Fill(kGold.Lighter(0.4));
    return {band.Inset(14, band.h * 0.08), color, "script"};
}

Face Logo(Canvas& canvas, const Request& request) {
    canvas.Glow(request.box, kCream.WithAlpha(0.55));
    // Raised, to leave room for the deep descenders of the script.
    return {request.box.Inset(request.box.Side() * 0.08).Moved(0, -request.box.h * 0.05), std::nullopt, "script", true};
}

Face Caption(Canvas&, const Request& request) { return {request.box, std::nullopt, "heading"}; }

Face PlainText(Canvas&, const Request& request) { return {request.box, std::nullopt, "body"}; }

Face Badge(Canvas& canvas, const Request& request) {
    const double side = request.box.Side();
    const double radius = request.Radius(side / 2);
    // Three nested shapes give a dark edge, a white ring and the glossy middle. On a side of 40
    // the ring runs from 1 to 3.6 inside the box.
    canvas.Rounded(request.box, radius).Fill(request.color.Darker(0.5));
    canvas.Rounded(request.box.Inset(1), radius).Fill(kWhite);
    PaintGloss(canvas, request.box.Inset(std::clamp(side * 0.09, 2.0, 5.0)), radius, request.color);
    return {request.box.Inset(side * 0.18, side * 0.14), request.color};
}

Face Burst(Canvas& canvas, const Request& request) {
    const Box body = request.box.Inset(3);
    const Color& color = request.color;
    // Stroked before the fill, which hides the inner half of the line and leaves 2.5 showing. The
    // inset of 3 makes room for that.
    canvas.Star(body, 14, 0.82).Stroke(kGold.Lighter(0.4), 5);
    canvas.Star(body, 14, 0.82).FillDown(body, {color.Lighter(0.25), color.Darker(0.2)});
    return {body.Inset(body.w * 0.17, body.h * 0.22), color};
}

// The tail points along (towardsX, towardsY); the bubble has none when both are 0.
template <int towardsX, int towardsY>
Face Bubble(Canvas& canvas, const Request& request) {
    const Box box = request.box.Inset(3);
    const double half = kTailLength / 2;
    // Shrinks the body at both ends of the tail's axis and then moves it away from the tip. With
    // the tail up, it loses 7 above and below and moves down 7, so the 14 are all at the top.
    const Box body = box.Inset(towardsX ? half : 0, towardsY ? half : 0).Moved(-towardsX * half, -towardsY * half);
    const Point tip{box.CenterX() + towardsX * box.w / 2, box.CenterY() + towardsY * box.h / 2};
    // One more than the gap, so the tail's root lies inside the body and the two join. Without a
    // direction the three points all fall on the body's centre and add no area.
    const double reach = kTailLength + 1;
    const Point root{tip.x - towardsX * reach, tip.y - towardsY * reach};
    const auto trace = [&]() -> Canvas& {
        return canvas.Rounded(body, request.Radius(18))
            .Polygon({{root.x + towardsY * reach, root.y - towardsX * reach},
                      tip,
                      {root.x - towardsY * reach, root.y + towardsX * reach}});
    };
    // Stroking both shapes first and filling them afterwards covers the lines where they overlap,
    // so a single outline runs around body and tail.
    trace().Stroke(kOrange.Darker(0.1), 5);
    trace().Fill(request.color);
    return {body.Inset(12, std::min(body.h * 0.12, 10.0)), request.color};
}

Face Tail(Canvas& canvas, const Request& request) {
    const Box box = request.box.Inset(2, 0);
    const auto trace = [&]() -> Canvas& {
        // The base lies 3 below the box, so its outline, 2.5 to either side, falls beyond the
        // lower edge.
        return canvas.Polygon({{box.x, box.Bottom() + 3}, {box.CenterX(), box.y + 3}, {box.Right(), box.Bottom() + 3}});
    };
    trace().Stroke(kOrange.Darker(0.1), 5);
    trace().Fill(request.color);
    return {box};
}

Face Meter(Canvas& canvas, const Request& request) {
    const Box& box = request.box;
    const double radius = request.Radius(box.Side() / 2);
    PaintGloss(canvas, box, radius, request.color);
    const SavedState saved(canvas);
    cairo_clip(canvas.Rounded(box, radius).Context());
    // Slanted stripes, only when the meter is wider than high. They run one height past the right
    // end, and the clip trims them: 100 by 20 starts stripes at 0, 28, 56, 84 and 112.
    for (double x = box.x; box.w > box.h && x < box.Right() + box.h; x += 1.4 * box.h) {
        canvas.Polygon({{x, box.y}, {x + box.h * 0.6, box.y}, {x, box.Bottom()}, {x - box.h * 0.6, box.Bottom()}});
    }
    // One fill for all the stripes; when none were traced the path is empty and nothing is
    // painted.
    canvas.Fill(kWhite.WithAlpha(0.14));
    return {box, request.color};
}

// Entries without a colour belong to painters that do not read the request's colour.
constexpr Look kSurfaceLooks[] = {
    {"panel", Panel, kCream},
    {"inset", Inset, kSand},
    {"card", Card, kWhite},
    {"tile", Tile, kTeal},
    {"bar", Bar, kNavy},
    {"pill", Pill, Color::Hex(0x0e2747)},
    {"field", Field, kWhite},
    {"fill", Fill, kNavy},
    {"frame", Frame},
    {"divider", Divider, Color::Hex(0xdcae5c)},
    {"disc", Disc, kTeal},
    {"ribbon", Ribbon, kCoral},
    {"logo", Logo},
    {"caption", Caption},
    {"text", PlainText},
    {"badge", Badge, kRed},
    {"burst", Burst, kRed},
    {"bubble", Bubble<0, 0>, kCream},
    {"bubble-up", Bubble<0, -1>, kCream},
    {"bubble-down", Bubble<0, 1>, kCream},
    {"bubble-left", Bubble<-1, 0>, kCream},
    {"bubble-right", Bubble<1, 0>, kCream},
    {"tail", Tail, kCream},
    {"track", Pill, Color::Hex(0x0e2747)},
    {"meter", Meter, kGreen},
};

} // namespace

std::span<const Look> SurfaceLooks() { return kSurfaceLooks; }

} // namespace theme
