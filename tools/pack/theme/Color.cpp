/*
 * Turns palette names and "#rrggbb" codes into colours, and blends colours; lightening and
 * darkening are blends towards white and towards one fixed dark tint.
 */
#include "tools/pack/theme/Color.h"

#include <charconv>
#include <utility>

namespace theme {
namespace {

constexpr std::pair<std::string_view, Color> kPalette[] = {
    {"green", kGreen}, {"blue", kBlue}, {"teal", kTeal},     {"gold", kGold},   {"orange", kOrange}, {"red", kRed},
    {"coral", kCoral}, {"pink", kPink}, {"purple", kPurple}, {"navy", kNavy},   {"sand", kSand},     {"cream", kCream},
    {"brown", kBrown}, {"grey", kGrey}, {"white", kWhite},   {"black", kBlack},
};

// Shading towards a deep violet instead of black keeps warm colours from turning muddy.
constexpr Color kShade = Color::Hex(0x1c0a26);

} // namespace

// The palette is tried first and matches exactly, so "Green" is not found. Anything else must be a
// '#' and six hex digits.
std::optional<Color> Color::Named(std::string_view name) {
    for (const auto& [known, color] : kPalette) {
        if (known == name) return color;
    }
    if (name.size() != 7 || name[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    const char* end = name.data() + name.size();
    // Parsing has to reach the end: "#12345g" stops at the g and gives nullopt.
    if (std::from_chars(name.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    return Hex(rgb);
}

// A share of 0 keeps this colour and 1 gives the other's channels; alpha stays this colour's own.
Color Color::MixedWith(const Color& other, double share) const {
    return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a};
}

Color Color::Lighter(double share) const { return MixedWith(kWhite, share); }

Color Color::Darker(double share) const { return MixedWith(kShade, share); }

} // namespace theme
