#include "Friction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Colebrook–White factors computed independently: in Python with mpmath at 40 digits, by
// fixed-point iteration of x = −2 lg(k/d / 3.7 + 2.51 x / Re), x = 1/√λ, 400 rounds from x = 8
// (the code under test uses Newton's method instead).
struct Case {
    double reynolds;
    double relativeRoughness;
    double lambda;
};
const Case kColebrook[] = {
    {2000, 0, 0.049451081263432949},    {2000, 1e-6, 0.049451848010148476},
    {2000, 1e-3, 0.050213904774454146}, {2000, 0.05, 0.08189701683861186},
    {2000, 0.5, 0.33619576493609404},   {4000, 0, 0.039907014055634898},
    {4000, 1e-3, 0.040910389862846133}, {4000, 0.5, 0.333542478685552},
    {1e5, 0, 0.017989773084273838},     {1e5, 1e-6, 0.01799519319334717},
    {1e5, 1e-3, 0.022174535944515075},  {1e5, 0.05, 0.071780929441140334},
    {1e7, 0, 0.0081026694308749133},    {1e7, 1e-6, 0.0082131804042593886},
    {1e7, 1e-3, 0.019667052432096763},  {1e9, 0, 0.0045305333887923754},
    {1e9, 1e-6, 0.0058835002748395805}, {1e9, 0.5, 0.33087876077222434},
    {1e12, 0, 0.0023624461499521392},   {1e12, 1e-6, 0.0057950081333236255},
    {1e12, 1e-3, 0.019635466252309026}, {1e12, 0.05, 0.07155067324693018},
};

TEST(Friction, ColebrookWhiteConvergesToTheIndependentValueOverTheWholeRange) {
    for (const Case& c : kColebrook) {
        int iterations = 0;
        const double lambda = ColebrookWhite(c.reynolds, c.relativeRoughness, &iterations);
        EXPECT_NEAR(lambda, c.lambda, c.lambda * 1e-14)
            << "Re " << c.reynolds << ", k/d " << c.relativeRoughness;
        EXPECT_LT(iterations, 20) << "Re " << c.reynolds << ", k/d " << c.relativeRoughness;
        // The equation itself holds to rounding.
        const double x = 1 / std::sqrt(lambda);
        EXPECT_NEAR(x, -2 * std::log10(c.relativeRoughness / 3.7 + 2.51 * x / c.reynolds),
                    x * 1e-14);
    }
}

TEST(Friction, RegimesAtTheirLimits) {
    const FrictionFactor none = DarcyFriction(0, 1e-3);
    EXPECT_EQ(none.regime, FlowRegime::NoFlow);
    EXPECT_EQ(none.lambda, 0);

    const FrictionFactor laminar = DarcyFriction(1999.5, 1e-3);
    EXPECT_EQ(laminar.regime, FlowRegime::Laminar);
    EXPECT_DOUBLE_EQ(laminar.lambda, 64 / 1999.5);
    EXPECT_DOUBLE_EQ(DarcyFriction(1e-9, 0).lambda, 64e9);

    // From 2000 on the turbulent law; it gives the larger factor across the jump.
    const FrictionFactor turbulent = DarcyFriction(2000, 1e-3);
    EXPECT_EQ(turbulent.regime, FlowRegime::Turbulent);
    EXPECT_NEAR(turbulent.lambda, 0.050213904774454146, 1e-15);
    EXPECT_GT(turbulent.lambda, laminar.lambda);
}

TEST(Friction, MeaninglessInputsGiveNaNNotAHang) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(DarcyFriction(-1, 1e-3).lambda));
    EXPECT_TRUE(std::isnan(DarcyFriction(nan, 1e-3).lambda));
    EXPECT_TRUE(std::isnan(DarcyFriction(inf, 1e-3).lambda));
    EXPECT_TRUE(std::isnan(DarcyFriction(1e5, -1e-3).lambda));
    EXPECT_TRUE(std::isnan(DarcyFriction(1e5, nan).lambda));
    EXPECT_TRUE(std::isnan(DarcyFriction(1e5, 3.7).lambda)); // no solution from here on
    // Absurdly rough but solvable.
    const double lambda = DarcyFriction(1e5, 2).lambda;
    const double x = 1 / std::sqrt(lambda);
    EXPECT_NEAR(x, -2 * std::log10(2 / 3.7 + 2.51 * x / 1e5), 1e-12);
}

TEST(Friction, ReynoldsUsesTheSpeed) {
    EXPECT_DOUBLE_EQ(Reynolds(5, 0.5, 1e-5), 250000);
    EXPECT_DOUBLE_EQ(Reynolds(-5, 0.5, 1e-5), 250000);
    EXPECT_DOUBLE_EQ(VelocityPressure(1.2, 5), 15);
    EXPECT_DOUBLE_EQ(FrictionPerMetre(0.02, 0.5, 1.2, 5), 0.6);
}

} // namespace
