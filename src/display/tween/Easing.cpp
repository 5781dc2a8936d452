/*
 * Computes the value of a tween at time `t`, where `b` is the start value, `c` the total change
 * and `d` the duration. The functions keep no state and do not clamp `t`, so callers keep it
 * between 0 and `d`, and `d` must not be zero. The power eases share three helpers, the elastic
 * ones share Swing, and the other bounces are built from easeOutBounce.
 */
#include "display/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace velisto {
namespace {

using std::numbers::pi;

double Square(double value) { return value * value; }

// With t 1, b 10, c 100, d 2 and power 2, this gives 100 * 0.25 + 10 = 35.
double PowerIn(double t, double b, double c, double d, int power) { return c * std::pow(t / d, power) + b; }

// PowerIn run backwards: the same numbers give 100 * 0.75 + 10 = 85.
double PowerOut(double t, double b, double c, double d, int power) { return c * (1 - std::pow(1 - t / d, power)) + b; }

double PowerInOut(double t, double b, double c, double d, int power) {
    // Runs from 0 to 2, one unit for each half. Both branches give 1 at u = 1, so the halves join
    // at b + c / 2.
    const double u = t / (d / 2);
    return c / 2 * (u < 1 ? std::pow(u, power) : 2 - std::pow(2 - u, power)) + b;
}

/// The sine of an elastic ease, `u` durations away from where it swings widest.
double Swing(double u, double d, double period) { return std::sin((u * d - period / 4) * 2 * pi / period); }

} // namespace

double easeNone(double t, double b, double c, double d) { return c * t / d + b; }

double easeInQuad(double t, double b, double c, double d) { return PowerIn(t, b, c, d, 2); }
double easeOutQuad(double t, double b, double c, double d) { return PowerOut(t, b, c, d, 2); }
double easeInOutQuad(double t, double b, double c, double d) { return PowerInOut(t, b, c, d, 2); }

double easeInCubic(double t, double b, double c, double d) { return PowerIn(t, b, c, d, 3); }
double easeOutCubic(double t, double b, double c, double d) { return PowerOut(t, b, c, d, 3); }
double easeInOutCubic(double t, double b, double c, double d) { return PowerInOut(t, b, c, d, 3); }

double easeInQuart(double t, double b, double c, double d) { return PowerIn(t, b, c, d, 4); }
double easeOutQuart(double t, double b, double c, double d) { return PowerOut(t, b, c, d, 4); }
double easeInOutQuart(double t, double b, double c, double d) { return PowerInOut(t, b, c, d, 4); }

double easeInQuint(double t, double b, double c, double d) { return PowerIn(t, b, c, d, 5); }
double easeOutQuint(double t, double b, double c, double d) { return PowerOut(t, b, c, d, 5); }
double easeInOutQuint(double t, double b, double c, double d) { return PowerInOut(t, b, c, d, 5); }

// A quarter of a cosine wave: the cosine falls from 1 to 0, which takes the result from b to b +
// c.
double easeInSine(double t, double b, double c, double d) { return -c * std::cos(t / d * (pi / 2)) + c + b; }
double easeOutSine(double t, double b, double c, double d) { return c * std::sin(t / d * (pi / 2)) + b; }
double easeInOutSine(double t, double b, double c, double d) { return -c / 2 * (std::cos(pi * t / d) - 1) + b; }

// At 0.6 of the duration the root is 0.8, so 0.2 of the change is done. A `t` beyond `d` makes the
// root's argument negative and the result NaN.
double easeInCirc(double t, double b, double c, double d) { return -c * (std::sqrt(1 - Square(t / d)) - 1) + b; }
double easeOutCirc(double t, double b, double c, double d) { return c * std::sqrt(1 - Square(t / d - 1)) + b; }

double easeInOutCirc(double t, double b, double c, double d) {
    const double u = t / (d / 2);
    return c / 2 * (u < 1 ? 1 - std::sqrt(1 - Square(u)) : std::sqrt(1 - Square(u - 2)) + 1) + b;
}

// The correction that lets it leave the start smoothly makes this one end 0.1% short.
double easeInExpo(double t, double b, double c, double d) {
    // The bare curve starts at 2^-10, about 0.00098 of the change, so taking off 0.001 brings it
    // close to b.
    return t == 0 ? b : c * std::exp2(10 * (t / d - 1)) + b - 0.001 * c;
}

double easeOutExpo(double t, double b, double c, double d) {
    // The factor 1.001 makes up for the 2^-10 still missing at the end; the test for t == d then
    // returns the exact end value.
    return t == d ? b + c : 1.001 * c * (1 - std::exp2(-10 * t / d)) + b;
}

double easeInOutExpo(double t, double b, double c, double d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    const double u = t / (d / 2);
    if (u < 1) return c / 2 * std::exp2(10 * (u - 1)) + b - 0.0005 * c;
    return c / 2 * 1.0005 * (2 - std::exp2(-10 * (u - 1))) + b;
}

// These two overshoot by 1, less than is customary; the popups' feel depends on it.
double easeInBack(double t, double b, double c, double d) {
    const double u = t / d;
    // Dips below the start first, by at most 1/27 of the change at u = 1/3, and passes the start
    // again at u = 1/2.
    return c * u * u * (2 * u - 1) + b;
}

double easeOutBack(double t, double b, double c, double d) {
    const double u = t / d - 1;
    // The mirror image: `u` runs from -1 to 0, and the peak is 1/27 of the change beyond the end,
    // at two thirds of the duration.
    return c * (u * u * (2 * u + 1) + 1) + b;
}

double easeInOutBack(double t, double b, double c, double d, float overshoot) {
    // An overshoot of 0 selects the default of 1.70158, so it cannot be used to ask for none.
    const double s = 1.525 * (overshoot == 0 ? 1.70158 : overshoot);
    const double u = t / (d / 2);
    if (u < 1) return c / 2 * u * u * ((s + 1) * u - s) + b;
    const double v = u - 2;
    return c / 2 * (v * v * ((s + 1) * v + s) + 2) + b;
}

double easeInElastic(double t, double b, double c, double d) {
    // Without this test the curve would start about 0.0005 of the change away from b.
    if (t == 0) return b;
    if (t == d) return b + c;
    const double u = t / d - 1;
    return -c * std::exp2(10 * u) * Swing(u, d, 0.3 * d) + b;
}

double easeOutElastic(double t, double b, double c, double d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    const double u = t / d;
    // The period is a fixed share of the duration, so the number of swings does not depend on `d`.
    // At u = 0.15 the sine is 1 and the value reaches about 1.35 of the change.
    return c * std::exp2(-10 * u) * Swing(u, d, 0.3 * d) + c + b;
}

double easeInOutElastic(double t, double b, double c, double d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    const double u = t / (d / 2) - 1;
    const double swing = 0.5 * c * Swing(u, d, 0.45 * d);
    // At u = 0 the swing is -c / 2, so both branches give b + c / 2 and the halves meet.
    return u < 0 ? -swing * std::exp2(10 * u) + b : swing * std::exp2(-10 * u) + c + b;
}

double easeOutBounce(double t, double b, double c, double d) {
    const double u = t / d;
    const auto bounce = [&](double middle, double height) {
        // A parabola whose lowest point is `height`, at u = middle / 2.75. As 7.5625 is 2.75
        // squared, neighbouring arcs meet at the full change: at u = 1 / 2.75 the second gives
        // 0.25 + 0.75 = 1.
        return c * (7.5625 * Square(u - middle / 2.75) + height) + b;
    };
    if (u < 1 / 2.75) return bounce(0, 0);
    if (u < 2 / 2.75) return bounce(1.5, 0.75);
    if (u < 2.5 / 2.75) return bounce(2.25, 0.9375);
    return bounce(2.625, 0.984375);
}

// Plays easeOutBounce backwards in time and subtracts it from the change.
double easeInBounce(double t, double b, double c, double d) { return c - easeOutBounce(d - t, 0, c, d) + b; }

double easeInOutBounce(double t, double b, double c, double d) {
    // The start is passed as 0 and added after the halving, or `b` would be halved too.
    if (t < d / 2) return easeInBounce(2 * t, 0, c, d) * 0.5 + b;
    return easeOutBounce(2 * t - d, 0, c, d) * 0.5 + 0.5 * c + b;
}

} // namespace velisto
