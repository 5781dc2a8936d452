/*
 * Paints a picture in two passes: the look is found by name and paints itself first, then the icon
 * and text go over it, inside the box and against the background that the look hands back as a
 * Face. Without a look, the contents get the whole box and no background. The two queries at the
 * end use the same lookup, so they throw for an unknown name too.
 */
#include "tools/pack/theme/Theme.h"

#include "tools/pack/theme/Looks.h"

#include <stdexcept>

namespace theme {
namespace {

constexpr double kLightBackground = 0.8;
constexpr double kBodyPixels = 28;
constexpr double kLargestCaption = 56;

// The result outlives the loop's copy of each family, so a family must be a view of looks stored
// elsewhere.
const Look& FindLook(const std::string& name) {
    for (const auto family : {SceneLooks(), SurfaceLooks(), ControlLooks(), EffectLooks()}) {
        for (const Look& look : family) {
            if (look.name == name) return look;
        }
    }
    throw std::runtime_error("unknown look \"" + name + "\"");
}

TextStyle ChooseStyle(const Picture& picture, const Face& face) {
    const bool onLight = face.background && face.background->Brightness() > kLightBackground;
    const char* usual = face.textStyle ? face.textStyle : onLight ? "body" : "heading";
    // The usual style is looked up even when the picture brings its own, so its name must be one
    // that Named knows.
    TextStyle style = picture.textStyle.value_or(*TextStyle::Named(usual));
    if (face.background && !onLight) style.outline = face.background->Darker(0.6);
    // Recolouring comes last because InColor may swap in a cream outline for dark letters, which
    // the background's outline would otherwise overwrite.
    return picture.textColor ? style.InColor(*picture.textColor) : style;
}

std::optional<Box> DrawContents(Canvas& canvas, const Picture& picture, const Face& face) {
    if (face.box.w <= 0) return std::nullopt;
    if (picture.text.empty()) {
        if (!picture.icon.empty()) canvas.Icon(picture.icon, face.box);
        return std::nullopt;
    }
    const TextStyle style = ChooseStyle(picture, face);
    const bool hasIcon = !picture.icon.empty();
    // A 150 by 100 box stacks, since 150 < 160; a 160 by 100 box does not.
    const bool stacked = hasIcon && (face.stacked || face.box.w < 1.6 * face.box.h);
    Box room = stacked ? face.box.Part(0, 0.74, 1, 0.26) : face.box;
    const double largest = style.outlineShare > 0 ? kLargestCaption : kBodyPixels;
    const bool isLogo = picture.look == "logo";
    // A room 40 high gives 31.2 pixels to outlined letters but 28 to plain ones. DrawText may
    // still shrink this.
    const double pixels = picture.textPixels.value_or(isLogo ? room.h : std::min(room.h * 0.78, largest));

    if (stacked) {
        canvas.Icon(picture.icon, face.box.Part(0, 0, 1, 0.74));
    } else if (hasIcon) {
        // The icon and the text are centred as a pair.
        const double side = room.h, gap = side * 0.12;
        // DrawText takes the outline off both sides before it wraps, so it is added here; the last
        // 2 pixels are slack against a needless wrap.
        const double wanted = MeasureLine(picture.text, style, pixels).advance + 2 * style.OutlineWidth(pixels) + 2;
        // Unstacked boxes are at least 1.6 times as wide as high, which leaves the text at least
        // 0.48 of the height.
        const double width = std::min(wanted, room.w - side - gap);
        const double left = picture.align == Align::kLeft ? room.x : room.CenterX() - (side + gap + width) / 2;
        canvas.Icon(picture.icon, {left, room.y, side, side});
        room = {left + side + gap, room.y, width, room.h};
    }
    return DrawText(canvas, picture.text, room, style, pixels, picture.align);
}

} // namespace

Marks Draw(Canvas& canvas, const Picture& picture, const Box& box) {
    Face face{box};
    if (!picture.look.empty()) {
        const Look& look = FindLook(picture.look);
        // Grey overrides even the picture's own colour, but a kStill look ignores the disabled
        // state here.
        const bool greyed = picture.state == State::kDisabled && look.behaviour != Behaviour::kStill;
        face = look.paint(canvas, {picture, box, greyed ? kGrey : picture.color.value_or(look.color)});
    }
    const std::optional<Box> written = DrawContents(canvas, picture, face);
    // Text ink wins; with no text drawn, the look's own ink is reported.
    return {written ? written : face.ink, face.innerEdge};
}

bool HasStates(const std::string& look) { return !look.empty() && FindLook(look).behaviour != Behaviour::kStill; }

bool IsChoice(const std::string& look) { return !look.empty() && FindLook(look).behaviour == Behaviour::kChoice; }

} // namespace theme
