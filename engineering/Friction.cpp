#include "Friction.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTwoOverLn10 = 2.0 / 2.302585092994045684;
constexpr int kMaxIterations = 100;

} // namespace

double Reynolds(double speed, double diameter, double kinematicViscosity) {
    return std::fabs(speed) * diameter / kinematicViscosity;
}

double ColebrookWhite(double reynolds, double relativeRoughness, int* iterations) {
    // In x = 1/√λ the equation is f(x) = x + 2 lg(a + b·x) = 0 with a = (k/d)/3.7 and
    // b = 2.51/Re. f rises and is concave, so Newton's method started left of the root (where
    // f < 0) climbs to it from below without overshooting, each step shorter than the last.
    const double a = relativeRoughness / 3.7;
    const double b = 2.51 / reynolds;
    const auto f = [&](double x) { return x + 2.0 * std::log10(a + b * x); };

    double x = 1.0; // λ = 1, far above any real friction factor: f(1) < 0 for k/d < 1.17
    while (f(x) > 0 && x > 1e-300) {
        x /= 2; // absurdly rough (k/d > 1.17): find a point left of the root first
    }
    int steps = 0;
    for (; steps < kMaxIterations; ++steps) {
        const double step = -f(x) / (1.0 + kTwoOverLn10 * b / (a + b * x));
        // Once rounding decides the sign of f, the steps stop shrinking: x is as exact as
        // double precision gets.
        if (!(step > 4 * std::numeric_limits<double>::epsilon() * x)) {
            break;
        }
        x += step;
    }
    if (iterations != nullptr) {
        *iterations = steps;
    }
    return 1.0 / (x * x);
}

FrictionFactor DarcyFriction(double reynolds, double relativeRoughness) {
    if (!(reynolds >= 0) || !std::isfinite(reynolds) || !(relativeRoughness >= 0) ||
        relativeRoughness >= 3.7) {
        return {kNaN, FlowRegime::NoFlow};
    }
    if (reynolds == 0) {
        return {0, FlowRegime::NoFlow};
    }
    if (reynolds < kLaminarReynoldsLimit) {
        return {64.0 / reynolds, FlowRegime::Laminar};
    }
    return {ColebrookWhite(reynolds, relativeRoughness), FlowRegime::Turbulent};
}

double FrictionPerMetre(double lambda, double diameter, double density, double speed) {
    return lambda / diameter * VelocityPressure(density, speed);
}

double VelocityPressure(double density, double speed) {
    return density * speed * speed / 2.0;
}
