/*
 * Converts sprite angles from degrees to radians for trigonometry, and back.
 */
#pragma once

namespace velisto {

inline constexpr double kHalfTurn = 3.14159265;

inline float ToRadians(float degrees) { return static_cast<float>(degrees / 180 * kHalfTurn); }
inline double ToDegrees(double radians) { return radians * 180 / kHalfTurn; }

} // namespace velisto
