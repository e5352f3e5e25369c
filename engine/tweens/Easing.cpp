/*
 * Maps linear progress to eased progress with closed formulas. Evaluate settles both ends itself
 * and passes only values strictly between 0 and 1 to Curve, which picks the formula, sharing the
 * power and bounce helpers between related curves. Everything is computed in double and narrowed
 * to float once at the end. Nothing is stored, so a result depends on the arguments alone.
 */
#include "engine/tweens/Easing.h"

#include <cmath>

namespace Korvel::Engine {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double BACK = 1.70158;
// A larger overshoot for InOutBack, where each half covers only half of the range.
constexpr double BACK_IN_OUT = BACK * 1.525;
constexpr double ELASTIC = 2 * PI / 3;
constexpr double ELASTIC_IN_OUT = 2 * PI / 4.5;

double Power(double t, int n) {
    double r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

double InPower(double t, int n) {
    return Power(t, n);
}
// The In curve turned around both axes: a fast start that slows towards 1.
double OutPower(double t, int n) {
    return 1 - Power(1 - t, n);
}
// Two half-size power curves that meet at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t
// = 0.75 gives 1 - 0.25 / 2 = 0.875.
double InOutPower(double t, int n) {
    return t < 0.5 ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

// Four parabolas with the same curvature, each meeting the next at height 1. The offsets 0.75,
// 0.9375 and 0.984375 are the low points of the rebounds, so n, d and the offsets must change
// together or the curve jumps.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        // Centres the parabola on its low point: at t = 2 / d the shifted value is 0.5 / d, giving
        // 0.25 + 0.75 = 1.
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double Curve(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // Near t = 0 this approaches 2^-10, about 0.001, and not 0; the exact ends come from
            // Evaluate. OutExpo has the same small gap at 1.
            return std::pow(2, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            // Dips below zero first: t = 0.5 gives about 0.338 - 0.425 = -0.088.
            return (BACK + 1) * t * t * t - BACK * t * t;
        case Ease::OutBack:
            return 1 + (BACK + 1) * Power(t - 1, 3) + BACK * Power(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5 ? (Power(2 * t, 2) * ((BACK_IN_OUT + 1) * 2 * t - BACK_IN_OUT)) / 2
                           : (Power(2 * t - 2, 2) * ((BACK_IN_OUT + 1) * (t * 2 - 2) + BACK_IN_OUT) + 2) / 2;
        case Ease::InElastic:
            // The phase offset makes the sine -1 at t = 1, so the curve lands on 1 there.
            return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * ELASTIC);
        case Ease::OutElastic:
            return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * ELASTIC) + 1;
        case Ease::InOutElastic:
            return t < 0.5
                       ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * ELASTIC_IN_OUT)) / 2
                       : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * ELASTIC_IN_OUT)) / 2 + 1;
        case Ease::InBounce:
            // The bounce formula is written for the Out form; In mirrors it, and InOut joins both
            // at half size.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value outside the enumerators, which then behaves as Linear.
    return t;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN also gives 0. Together with the next check it keeps the
    // square roots of the circular curves in their domain.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    return static_cast<float>(Curve(ease, t));
}

}  // namespace Korvel::Engine
