#pragma once

#include "tools/pack/theme/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace theme {

/// The frames of a button or a choice. kActive is a held button, or a choice that is on.
enum class State { kNormal, kActive, kDisabled };

/// A look of the theme with what is written on it. docs/assets.md lists the looks.
struct Picture {
    std::string look{};
    std::optional<Color> color{};
    State state = State::kNormal;
    double phase = 0; // of an animated look, from 0 to 1
    std::optional<double> radius{};
    std::vector<std::string> labels{};
    std::string icon{}; // SVG source
    std::string text{};
    std::optional<TextStyle> textStyle{};
    std::optional<Color> textColor{};
    std::optional<double> textPixels{};
    Align align = Align::kCenter;
};

/// What a reader of the screen wants to know of a picture: where the letters of its text went, and, for a frame that
/// the rest of a popup stands in, the inner edge of its rim.
struct Marks {
    std::optional<Box> ink{};
    std::optional<Box> innerEdge{};
};

/// Throws std::runtime_error for an unknown look.
Marks Draw(Canvas& canvas, const Picture& picture, const Box& box);

/// True for a look that has a frame for each state.
bool HasStates(const std::string& look);

/// True for a look that shows kActive as "on" rather than as "held".
bool IsChoice(const std::string& look);

} // namespace theme
