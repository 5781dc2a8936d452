#pragma once

/// Plain integers, since layouts and callers hand them on as such. Any other value aligns left or top.
namespace engine {

inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignCenter = 1;
inline constexpr int kAlignRight = 2;

inline constexpr int kAlignTop = 0;
inline constexpr int kAlignMiddle = 1;
inline constexpr int kAlignBottom = 2;

} // namespace engine
