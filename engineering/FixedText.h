#pragma once

#include <string>

// Figures as text for tooltips, CSV cells and the calculation basis: always the C locale
// ('.' as the decimal point, no grouping), whatever locale the program runs in.

// `value` with exactly `decimals` digits after the point (0 to 9), rounded half away from
// zero on its decimal value: a value that is a decimal half in exact arithmetic but lies a hair
// below it in binary (630/400 = 1.575 is stored as 1.57499999999999996) rounds up, as a hand
// computation does. Anything within a relative 1e-10 of a half counts as the half. "-" never
// stands before a zero ("0.00", not "-0.00"). Empty for a value that is not finite.
std::string FixedText(double value, int decimals);

// The shortest text that reads back as `value` at 12 significant digits (15.06, 0.15, 999.7,
// 1.307e-06), for constants in the calculation basis. Empty for a value that is not finite.
std::string ShortText(double value);
