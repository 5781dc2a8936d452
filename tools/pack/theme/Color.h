/*
 * A small colour value with blending helpers, and the palette as compile-time constants. Each
 * operation returns a new colour and leaves its operands alone, so calls can be chained.
 */
#pragma once

#include <optional>
#include <string_view>

namespace theme {

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    // Takes 0xrrggbb and leaves alpha at 1: 0xff8a1f gives 1.0, 138/255 = 0.54 and 31/255 = 0.12.
    // Red is not masked, so the value must fit in 24 bits.
    static constexpr Color Hex(unsigned rgb) {
        return {(rgb >> 16) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
    }

    /// A colour of the palette, or "#rrggbb".
    static std::optional<Color> Named(std::string_view name);

    Color MixedWith(const Color& other, double share) const;
    Color Lighter(double share) const;
    Color Darker(double share) const;
    Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Weighted by how bright each channel looks to the eye, ignoring alpha. White gives 1, kCream
    // about 0.96.
    double Brightness() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

inline constexpr Color kGreen = Color::Hex(0x4cc233);
inline constexpr Color kBlue = Color::Hex(0x2196e8);
inline constexpr Color kTeal = Color::Hex(0x12b5b8);
inline constexpr Color kGold = Color::Hex(0xffbe21);
inline constexpr Color kOrange = Color::Hex(0xff8a1f);
inline constexpr Color kRed = Color::Hex(0xe5383b);
inline constexpr Color kCoral = Color::Hex(0xff6150);
inline constexpr Color kPink = Color::Hex(0xf7559f);
inline constexpr Color kPurple = Color::Hex(0x8a4fd8);
inline constexpr Color kNavy = Color::Hex(0x143a66);
inline constexpr Color kSand = Color::Hex(0xf3d9a4);
inline constexpr Color kCream = Color::Hex(0xfff6e0);
inline constexpr Color kBrown = Color::Hex(0x7a4018);
inline constexpr Color kGrey = Color::Hex(0x9aa8b5);
inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kBlack = Color::Hex(0x000000);

} // namespace theme
