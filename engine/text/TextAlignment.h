#pragma once

/// Plain integers, since layouts and callers hand them on as such. Any other value aligns left or top.
namespace engine {

inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignCenter = 1;
inline constexpr int kAlignRight = 2;

inline constexpr int kAlignTop = 0;
inline constexpr int kAlignMiddle = 1;
inline constexpr int kAlignBottom = 2;

/// What a text wider than its box does: it breaks into lines, or it stays on one line that the box cuts, showing the
/// line's start or its end.
enum class TextOverflow { kWrap, kShowStart, kShowEnd };

} // namespace engine
