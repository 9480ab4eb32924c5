/*
 * Checks the easing functions in three ways: a parameterized suite compares single points with
 * hand-worked values, a table of all curves is tested at both ends, and in/out pairs are tested as
 * mirror images of each other. A last test samples the two curves meant to leave the 0 to 1 range.
 * Curves are passed around as Easing values and called with a progress t, so no engine or clock is
 * needed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "engine/animation/Easing.h"

using namespace engine;

struct EasingCase {
    const char* name;
    Easing curve;
    double t;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of EasingCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const EasingCase& c, std::ostream* os) { *os << c.name << "(" << c.t << ")"; }

class EasingValues : public ::testing::TestWithParam<EasingCase> {};

TEST_P(EasingValues, MatchTheClassicCurves) {
    const auto& c = GetParam();
    EXPECT_NEAR(c.curve(c.t), c.expected, 1e-9) << c.name << " at " << c.t;
}

// Reference values worked out by hand from the closed forms.
INSTANTIATE_TEST_SUITE_P(
    KnownPoints, EasingValues,
    ::testing::Values(
        EasingCase{"linear", easing::linear, 0.25, 0.25},
        EasingCase{"inQuad", easing::inQuad, 0.5, 0.25},
        EasingCase{"outQuad", easing::outQuad, 0.5, 0.75},
        EasingCase{"inOutQuad", easing::inOutQuad, 0.25, 0.125},
        EasingCase{"inOutQuad", easing::inOutQuad, 0.75, 0.875},
        EasingCase{"inSine", easing::inSine, 0.5, 1 - std::sqrt(0.5)},
        EasingCase{"outSine", easing::outSine, 0.5, std::sqrt(0.5)},
        EasingCase{"inOutSine", easing::inOutSine, 0.5, 0.5},
        EasingCase{"inOutSine", easing::inOutSine, 0.25, (1 - std::sqrt(0.5)) / 2},
        EasingCase{"inExpo", easing::inExpo, 0.5, 1.0 / 32},
        EasingCase{"outExpo", easing::outExpo, 0.5, 1 - 1.0 / 32},
        EasingCase{"inOutExpo", easing::inOutExpo, 0.25, 1.0 / 64},
        EasingCase{"inOutExpo", easing::inOutExpo, 0.5, 0.5},
        EasingCase{"inBack", easing::inBack, 0.5, 0.125 * (2.70158 - 2 * 1.70158)},
        EasingCase{"outBack", easing::outBack, 0.5, 1 + 0.25 * (-0.5 * 2.70158 + 1.70158)},
        EasingCase{"inOutBack", easing::inOutBack, 0.5, 0.5},
        // Elastic: 2^(-10t) sin((t - 0.075) 2pi / 0.3) + 1; at t = 0.075 + 0.15 the sine is 0.
        EasingCase{"outElastic", easing::outElastic, 0.225, 1},
        EasingCase{"outElastic", easing::outElastic, 0.15, 1 + std::pow(2, -1.5)},
        EasingCase{"inElastic", easing::inElastic, 0.85, -std::pow(2, -1.5)},
        EasingCase{"inOutElastic", easing::inOutElastic, 0.5, 0.5}));

struct Curve {
    const char* name;
    Easing f;
};

// A new curve gets its end points checked only once it is added here by hand.
const Curve kCurves[] = {
    {"linear", easing::linear},         {"inQuad", easing::inQuad},       {"outQuad", easing::outQuad},
    {"inOutQuad", easing::inOutQuad},   {"inSine", easing::inSine},       {"outSine", easing::outSine},
    {"inOutSine", easing::inOutSine},   {"inExpo", easing::inExpo},       {"outExpo", easing::outExpo},
    {"inOutExpo", easing::inOutExpo},   {"inElastic", easing::inElastic}, {"outElastic", easing::outElastic},
    {"inOutElastic", easing::inOutElastic}, {"inBack", easing::inBack},   {"outBack", easing::outBack},
    {"inOutBack", easing::inOutBack},
};

// Within rounding: the exact end value is the tween's job (it sets it on its last frame).
TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const auto& c : kCurves) {
        EXPECT_NEAR(c.f(0), 0.0, 1e-12) << c.name;
        EXPECT_NEAR(c.f(1), 1.0, 1e-12) << c.name;
    }
}

TEST(Easing, OutCurvesMirrorInCurves) {
    const std::pair<Easing, Easing> pairs[] = {{easing::inQuad, easing::outQuad}, {easing::inSine, easing::outSine},
                                               {easing::inExpo, easing::outExpo}, {easing::inBack, easing::outBack},
                                               {easing::inElastic, easing::outElastic}};
    // Mirroring means out(t) = 1 - in(1 - t). For the quadratic pair at t = 0.1, in(0.9) is 0.81,
    // so out(0.1) must be 0.19.
    for (const auto& [in, out] : pairs)
        for (double t : {0.1, 0.3, 0.6, 0.9}) EXPECT_NEAR(out(t), 1 - in(1 - t), 1e-9) << t;
}

TEST(Easing, BackOvershootsAndElasticSwingsPastTheEnd) {
    double lowest = 0, highest = 0;
    // Dividing by 100.0 keeps the step fractional; an integer division would give 0 for every i
    // below 100. The sample at i = 15 alone reaches 1 + 2^-1.5, about 1.354, on outElastic, which
    // clears the 1.3 bound below.
    for (int i = 0; i <= 100; ++i) {
        lowest = std::min(lowest, easing::inBack(i / 100.0));
        highest = std::max(highest, easing::outElastic(i / 100.0));
    }
    EXPECT_LT(lowest, -0.09);  // about -0.1 for an overshoot of 1.70158
    EXPECT_GT(highest, 1.3);
}
