/*
 * Computes each curve in closed form from t alone, without clamping t. The in-out curves other
 * than the sine one rescale t and switch formula halfway, where both halves meet at 0.5.
 */
#include "engine/animation/Easing.h"

#include <cmath>

namespace engine::easing {
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;
// About 2.595: a stronger pull than kBack, as each half is scaled down by 0.5.
constexpr double kBackInOut = kBack * 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = 0.3 * 1.5;
}  // namespace

double linear(double t) { return t; }

double inQuad(double t) { return t * t; }
double outQuad(double t) { return -t * (t - 2); }
double inOutQuad(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t;
    // For t = 0.75 this leaves 0.5, and the result is 0.875.
    t -= 1;
    return -0.5 * (t * (t - 2) - 1);
}

double inSine(double t) { return 1 - std::cos(t * kPi / 2); }
double outSine(double t) { return std::sin(t * kPi / 2); }
double inOutSine(double t) { return -0.5 * (std::cos(kPi * t) - 1); }

// The power is still 2^-10, about 0.001, at t = 0, so the end is pinned to give exactly 0.
double inExpo(double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double outExpo(double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }
double inOutExpo(double t) {
    if (t == 0 || t == 1) return t;
    t *= 2;
    if (t < 1) return 0.5 * std::pow(2, 10 * (t - 1));
    return 0.5 * (2 - std::pow(2, -10 * (t - 1)));
}

double inElastic(double t) {
    if (t == 0 || t == 1) return t;
    // A quarter period puts the sine at -1 where the power is 1, so the curve lands on 1 at its
    // end.
    const double s = kElasticPeriod / 4;
    t -= 1;
    return -(std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / kElasticPeriod));
}
double outElastic(double t) {
    if (t == 0 || t == 1) return t;
    const double s = kElasticPeriod / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / kElasticPeriod) + 1;
}
double inOutElastic(double t) {
    if (t == 0 || t == 1) return t;
    const double p = kElasticInOutPeriod, s = p / 4;
    t = 2 * t - 1;
    if (t < 0) return -0.5 * std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / p);
    return 0.5 * std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

// Runs below 0 until t is about 0.63, then climbs to 1.
double inBack(double t) { return t * t * ((kBack + 1) * t - kBack); }
double outBack(double t) {
    t -= 1;
    return t * t * ((kBack + 1) * t + kBack) + 1;
}
double inOutBack(double t) {
    t *= 2;
    if (t < 1) return 0.5 * (t * t * ((kBackInOut + 1) * t - kBackInOut));
    t -= 2;
    return 0.5 * (t * t * ((kBackInOut + 1) * t + kBackInOut) + 2);
}

}  // namespace engine::easing
