/*
 * Declares a family of free functions, each giving the eased value at one moment. `Ease` in
 * TweenObject.h takes them as template arguments and calls them on behalf of a `Tween`. `c` is a
 * difference and not an end value: going from 10 to 4 means `b` = 10 and `c` = -6. `easeInOutBack`
 * alone has a fifth parameter, and `Ease` tells it apart by its signature, so changing a parameter
 * list here also changes which call is compiled there.
 */
#pragma once

/// The easing equations: the value at time `t` of `d`, for a start `b` and a change `c`.
namespace velisto {

// Linear, and the fallback for an unknown ease name: at `t` = 5 of `d` = 20, with `b` = 0 and `c`
// = 8, it gives 2.
double easeNone(double t, double b, double c, double d);
double easeInCubic(double t, double b, double c, double d);
double easeOutCubic(double t, double b, double c, double d);
double easeInOutCubic(double t, double b, double c, double d);
double easeInQuad(double t, double b, double c, double d);
double easeOutQuad(double t, double b, double c, double d);
double easeInOutQuad(double t, double b, double c, double d);
double easeInQuint(double t, double b, double c, double d);
double easeOutQuint(double t, double b, double c, double d);
double easeInOutQuint(double t, double b, double c, double d);
double easeInBounce(double t, double b, double c, double d);
double easeOutBounce(double t, double b, double c, double d);
double easeInOutBounce(double t, double b, double c, double d);
double easeInBack(double t, double b, double c, double d);
double easeOutBack(double t, double b, double c, double d);
/// An overshoot of 0 means the customary 1.70158.
double easeInOutBack(double t, double b, double c, double d, float overshoot);
double easeInExpo(double t, double b, double c, double d);
double easeOutExpo(double t, double b, double c, double d);
double easeInOutExpo(double t, double b, double c, double d);
double easeInSine(double t, double b, double c, double d);
double easeOutSine(double t, double b, double c, double d);
double easeInOutSine(double t, double b, double c, double d);
double easeInCirc(double t, double b, double c, double d);
double easeOutCirc(double t, double b, double c, double d);
double easeInOutCirc(double t, double b, double c, double d);
double easeInQuart(double t, double b, double c, double d);
double easeOutQuart(double t, double b, double c, double d);
double easeInOutQuart(double t, double b, double c, double d);
double easeInElastic(double t, double b, double c, double d);
double easeOutElastic(double t, double b, double c, double d);
double easeInOutElastic(double t, double b, double c, double d);

} // namespace velisto
