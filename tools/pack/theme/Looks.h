#pragma once

#include "tools/pack/theme/Theme.h"

#include <span>
#include <string_view>

namespace theme {

/// What a look is asked to paint.
struct Request {
    const Picture& picture;
    Box box;
    Color color;

    double Radius(double usual) const { return picture.radius.value_or(usual); }
    bool IsActive() const { return picture.state == State::kActive; }
};

/// Where a look leaves room for an icon and a text, and what lies behind them. Empty when it has drawn them itself.
struct Face {
    Box box;
    std::optional<Color> background{};
    const char* textStyle = nullptr; // null: whichever reads well on the background
    bool stacked = false;            // the icon goes above the text
    std::optional<Box> ink{};        // where a look that wrote its text itself put the letters
    std::optional<Box> innerEdge{};  // of the rim of a frame that others stand in
};

enum class Behaviour { kStill, kButton, kChoice };

struct Look {
    std::string_view name;
    Face (*paint)(Canvas&, const Request&);
    Color color = kWhite;
    Behaviour behaviour = Behaviour::kStill;
};

std::span<const Look> SceneLooks();
std::span<const Look> SurfaceLooks();
std::span<const Look> ControlLooks();
std::span<const Look> EffectLooks();

// Paints that several looks share.
void PaintGloss(Canvas& canvas, const Box& box, double radius, const Color& color);
void PaintWell(Canvas& canvas, const Box& box, double radius, const Color& color);
/// Returns the room inside the rim.
Box PaintGoldRim(Canvas& canvas, const Box& box, double radius, double width);
void PaintRays(Canvas& canvas, const Box& box, const Color& color, double phase);
void PaintSparkle(Canvas& canvas, const Box& box, const Color& color);

} // namespace theme
