#pragma once

// Friction of a fluid flowing full in a round duct or pipe (Darcy–Weisbach).
//
// The Darcy friction factor λ:
//   - no flow (Re = 0): no friction, λ = 0;
//   - laminar, Re < 2000: Hagen–Poiseuille, λ = 64/Re;
//   - from Re = 2000 on: Colebrook–White, 1/√λ = −2 lg(k/(3.7 d) + 2.51/(Re √λ)), solved to
//     the limit of double precision. The transition region (2000 to about 4000) has no settled
//     law; Colebrook–White is the usual design choice there, giving the larger of the two factors.

enum class FlowRegime { NoFlow, Laminar, Turbulent };

inline constexpr double kLaminarReynoldsLimit = 2000;

struct FrictionFactor {
    double lambda = 0; // Darcy friction factor λ
    FlowRegime regime = FlowRegime::NoFlow;
};

// Reynolds number Re = v·d/ν of a flow at speed |v| (m/s) in a duct of diameter d (m).
double Reynolds(double speed, double diameter, double kinematicViscosity);

// λ for a Reynolds number and a relative roughness k/d. NaN for a negative or non-finite
// Reynolds number, a negative relative roughness or one beyond 3.7 (no solution exists there).
FrictionFactor DarcyFriction(double reynolds, double relativeRoughness);

// The Colebrook–White factor alone, for Re > 0; `iterations` (if given) receives the number of
// Newton steps taken.
double ColebrookWhite(double reynolds, double relativeRoughness, int* iterations = nullptr);

// Pressure loss per metre R = λ/d · ρv²/2 (Pa/m) for λ, d (m), ρ (kg/m³) and v (m/s).
double FrictionPerMetre(double lambda, double diameter, double density, double speed);

// Velocity pressure ρv²/2 (Pa).
double VelocityPressure(double density, double speed);
