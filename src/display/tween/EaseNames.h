/*
 * Names the tween eases as strings: one linear ease, and an In, Out and InOut form for each of ten
 * curve families.
 */
#pragma once

namespace velisto {

// These are character pointers, so == on two of them compares addresses; compare the contents, for
// instance through std::string_view.
inline constexpr const char* kTweenEaseNone = "EaseNone";
// The three forms differ in where the curve is slow. Halfway from 0 to 100, easeInCubic in
// Easing.cpp gives 12.5, easeOutCubic 87.5 and easeInOutCubic 50.
inline constexpr const char* kTweenEaseInCubic = "EaseInCubic";
inline constexpr const char* kTweenEaseOutCubic = "EaseOutCubic";
inline constexpr const char* kTweenEaseInOutCubic = "EaseInOutCubic";
inline constexpr const char* kTweenEaseInQuad = "EaseInQuad";
inline constexpr const char* kTweenEaseOutQuad = "EaseOutQuad";
inline constexpr const char* kTweenEaseInOutQuad = "EaseInOutQuad";
inline constexpr const char* kTweenEaseInQuint = "EaseInQuint";
inline constexpr const char* kTweenEaseOutQuint = "EaseOutQuint";
inline constexpr const char* kTweenEaseInOutQuint = "EaseInOutQuint";
inline constexpr const char* kTweenEaseInBounce = "EaseInBounce";
inline constexpr const char* kTweenEaseOutBounce = "EaseOutBounce";
inline constexpr const char* kTweenEaseInOutBounce = "EaseInOutBounce";
// In Easing.cpp the Back and Elastic curves leave the range between start and end on the way, so a
// value tweened with them must tolerate that.
inline constexpr const char* kTweenEaseInBack = "EaseInBack";
inline constexpr const char* kTweenEaseOutBack = "EaseOutBack";
inline constexpr const char* kTweenEaseInOutBack = "EaseInOutBack";
inline constexpr const char* kTweenEaseInExpo = "EaseInExpo";
inline constexpr const char* kTweenEaseOutExpo = "EaseOutExpo";
inline constexpr const char* kTweenEaseInOutExpo = "EaseInOutExpo";
inline constexpr const char* kTweenEaseInSine = "EaseInSine";
inline constexpr const char* kTweenEaseOutSine = "EaseOutSine";
inline constexpr const char* kTweenEaseInOutSine = "EaseInOutSine";
inline constexpr const char* kTweenEaseInCirc = "EaseInCirc";
inline constexpr const char* kTweenEaseOutCirc = "EaseOutCirc";
inline constexpr const char* kTweenEaseInOutCirc = "EaseInOutCirc";
inline constexpr const char* kTweenEaseInQuart = "EaseInQuart";
inline constexpr const char* kTweenEaseOutQuart = "EaseOutQuart";
inline constexpr const char* kTweenEaseInOutQuart = "EaseInOutQuart";
inline constexpr const char* kTweenEaseInElastic = "EaseInElastic";
inline constexpr const char* kTweenEaseOutElastic = "EaseOutElastic";
inline constexpr const char* kTweenEaseInOutElastic = "EaseInOutElastic";

} // namespace velisto
