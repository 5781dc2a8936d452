/*
 * Paints the things a user presses or chooses: buttons, links, marks, switches, tabs and page
 * dots. Each painter draws into the requested box and returns a Face that tells where content may
 * go and which colour lies behind it. Button, Round and Close share one raised key, Radio and
 * Check one mark. The painters keep no state; whether a control is held or chosen comes with the
 * request. The table at the end ties each name to its painter, colour and behaviour.
 */
#include "tools/pack/theme/Looks.h"

#include <algorithm>

namespace theme {
namespace {

// A glossy cap on a darker lip, into which it sinks while held. Returns the cap.
Box PaintKey(Canvas& canvas, const Request& request, const Box& box, double radius) {
    // Grows with the box within limits: a side of 60 gives 2.1, and from about 86 upwards it stays
    // at 3.
    const double edge = std::clamp(box.Side() * 0.035, 1.5, 3.0);
    const double lip = std::min(box.h * 0.07, 6.0);
    canvas.Shadow(box, radius, edge);
    const Box body = box.Inset(edge * 0.6).Moved(0, -edge * 0.4);
    canvas.Rounded(body, radius).FillDown(body, {kCream, kGold.Lighter(0.35)});
    const Box base = body.Inset(edge);
    // The radius shrinks by the same amount as the box, which keeps the rim equally wide around
    // the corners.
    canvas.Rounded(base, radius - edge).Fill(request.color.Darker(0.42));
    // The height is the same in both states, so the cap moves without changing size. In a box 100
    // high the lip is 6: at rest the cap ends 6 above the base's bottom, while active it sits 5
    // lower and ends 1 above it.
    const Box cap{base.x + 1, base.y + (request.IsActive() ? lip : 1), base.w - 2, base.h - lip - 1};
    PaintGloss(canvas, cap, radius - edge - 1, request.color);
    return cap;
}

Face Button(Canvas& canvas, const Request& request) {
    const Box cap = PaintKey(canvas, request, request.box, request.Radius(std::min(request.box.Side() * 0.4, 34.0)));
    return {cap.Inset(cap.Side() * 0.24, cap.Side() * 0.14), request.color};
}

Face Round(Canvas& canvas, const Request& request) {
    const Box cap = PaintKey(canvas, request, request.box.Square(), request.box.Side() / 2);
    return {cap.Inset(cap.Side() * 0.12), request.color};
}

// Strokes a wide dark line and then a narrower white one over it, which leaves a dark outline of
// 0.06 of the box width on each side. The path is traced anew for each stroke, so the second does
// not rely on the first leaving it in place.
void StrokeMark(Canvas& canvas, const Box& box, const Color& background, void (*trace)(cairo_t*, const Box&)) {
    trace(canvas.Context(), box);
    canvas.Stroke(background.Darker(0.5), box.w * 0.36);
    trace(canvas.Context(), box);
    canvas.Stroke(kWhite, box.w * 0.24);
}

void TraceCross(cairo_t* context, const Box& box) {
    cairo_move_to(context, box.x, box.y);
    cairo_line_to(context, box.Right(), box.Bottom());
    cairo_move_to(context, box.Right(), box.y);
    cairo_line_to(context, box.x, box.Bottom());
}

void TraceTick(cairo_t* context, const Box& box) {
    cairo_move_to(context, box.x, box.y + box.h * 0.55);
    cairo_line_to(context, box.x + box.w * 0.36, box.y + box.h * 0.9);
    cairo_line_to(context, box.Right(), box.y + box.h * 0.12);
}

Face Close(Canvas& canvas, const Request& request) {
    const Face face = Round(canvas, request);
    // The cross is drawn over the finished cap, inside the room that Round returned.
    StrokeMark(canvas, face.box.Square().Inset(face.box.Side() * 0.23), request.color, TraceCross);
    return face;
}

Face Link(Canvas& canvas, const Request& request) {
    const Picture& picture = request.picture;
    const Box& box = request.box;
    const TextStyle style = TextStyle::Named("body")->InColor(picture.textColor.value_or(request.color));
    double pixels = picture.textPixels.value_or(std::min(box.h * 0.7, 26.0));
    pixels *= std::min(1.0, (box.w - 4) / std::max(MeasureLine(picture.text, style, pixels).advance, 1.0));
    // Measured again, because the place of the text and its underline depend on the final size.
    const TextMetrics line = MeasureLine(picture.text, style, pixels);
    const Box room = Box::Around(box.CenterX(), box.CenterY(), line.advance, line.lineHeight);
    DrawLine(canvas, picture.text, {room.x, room.y}, style, pixels);
    const Box underline{room.x, room.y + line.baseline + 3, room.w, 1.5};
    canvas.Rounded(underline, 0).Fill(style.bottom);
    // Only the ink is filled in, since the text is already on the canvas. It runs from the top of
    // the letters to the underline or the deepest descender, whichever is lower.
    Face written;
    const double top = room.y + line.ink.y;
    written.ink =
        Box{room.x + line.ink.x, top, line.ink.w, std::max(room.y + line.ink.Bottom(), underline.Bottom()) - top};
    return written;
}

// Paints nothing and offers the whole box as room.
Face Plain(Canvas&, const Request& request) { return {request.box}; }

// A mark in a square at the left, or alone in the middle when the box has no room for a text.
Face Mark(Canvas& canvas, const Request& request, double radiusShare) {
    const Box& box = request.box;
    const Box square = (request.picture.text.empty() ? box.Square() : Box{box.x, box.y, box.h, box.h}).Inset(2);
    const double radius = square.w * radiusShare;
    PaintWell(canvas, square, radius, kWhite);
    if (request.IsActive()) {
        PaintGloss(canvas, square, radius, request.color);
        StrokeMark(canvas, square.Inset(square.w * 0.27), request.color, TraceTick);
    }
    // Drawn last, so that the outline lies over the edges of the well and the gloss.
    canvas.Rounded(square, radius).Stroke(request.IsActive() ? request.color.Darker(0.4) : kTeal.Darker(0.2), 2.5);
    // The text stands beside the mark, so the background reported is cream and not the mark's
    // colour. In a box of 200 by 40 the square spans 2 to 38 and the room 48 to 200.
    return {{square.Right() + 10, box.y, box.Right() - square.Right() - 10, box.h}, kCream};
}

Face Radio(Canvas& canvas, const Request& request) { return Mark(canvas, request, 0.5); }

Face Check(Canvas& canvas, const Request& request) { return Mark(canvas, request, 0.22); }

Face Toggle(Canvas& canvas, const Request& request) {
    const Box box = request.box.Inset(1);
    const bool on = request.IsActive();
    const Color color = on ? request.color : kNavy.MixedWith(kGrey, 0.55);
    PaintWell(canvas, box, box.h / 2, color);
    PaintGoldRim(canvas, box, box.h / 2, 3);
    // The knob's square takes the right end when on and the left end when off.
    const Box knob = Box{on ? box.Right() - box.h : box.x, box.y, box.h, box.h}.Inset(4);
    canvas.Ellipse(knob.Moved(0, 1.5)).Fill(color.Darker(0.5));
    canvas.Ellipse(knob).FillDown(knob, {kWhite, kSand});
    // The room is the part that the knob leaves free, equally wide in both states. For an inner
    // box of 100 by 40 starting at 0 it spans 8 to 62 when on and 38 to 92 when off.
    const Box room = Box{on ? box.x + 6 : knob.Right(), box.y, box.w - box.h - 2, box.h}.Inset(2, box.h * 0.2);
    // A text of the picture's own takes the place of the built-in word.
    if (request.picture.text.empty()) {
        DrawText(canvas, on ? "ON" : "OFF", room, TextStyle::Named("body")->InColor(kWhite), room.h * 0.7);
    }
    return {room, color};
}

Face Tab(Canvas& canvas, const Request& request) {
    const Color color = request.IsActive() ? request.color : kNavy.MixedWith(kTeal, 0.4);
    const double radius = request.Radius(request.box.h * 0.32);
    const Box body = request.box.Inset(1);
    PaintGloss(canvas, body, radius, color);
    canvas.Rounded(body.Inset(0.5), radius).Stroke(request.IsActive() ? kGold.Lighter(0.5) : color.Darker(0.3), 2.5);
    return {body.Inset(body.h * 0.2), color};
}

Face Dot(Canvas& canvas, const Request& request) {
    // On a side of 20 the active dot is 18 wide and the others 13.6.
    const Box dot = request.box.Square().Inset(request.IsActive() ? 1 : request.box.Side() * 0.16);
    canvas.Ellipse(dot).Fill(request.IsActive() ? request.color : kWhite.WithAlpha(0.7));
    canvas.Ellipse(dot).Stroke(kNavy.WithAlpha(0.7), 1.5);
    return {dot};
}

// For the kButton entries that react to it, active means held down; for the kChoice entries it
// means chosen.
constexpr Look kControlLooks[] = {
    {"button", Button, kGreen, Behaviour::kButton}, {"round", Round, kBlue, Behaviour::kButton},
    {"close", Close, kRed, Behaviour::kButton},     {"link", Link, Color::Hex(0x0b72c4), Behaviour::kButton},
    {"plain", Plain, kWhite, Behaviour::kButton},   {"radio", Radio, kGreen, Behaviour::kChoice},
    {"check", Check, kGreen, Behaviour::kChoice},   {"toggle", Toggle, kGreen, Behaviour::kChoice},
    {"tab", Tab, kOrange, Behaviour::kChoice},      {"dot", Dot, kGold, Behaviour::kChoice},
};

} // namespace

std::span<const Look> ControlLooks() { return kControlLooks; }

} // namespace theme
