#pragma once

// The dialog fuzzers' own statement of how a number field shows and reads a value, written
// apart from the platform's code so that the two can disagree: a field reads optional blanks, a
// sign, digits with an optional point and an optional exponent, then blanks; the full-width
// digits, signs and points and the ideographic space count as their ASCII forms; a value beyond
// the type's range is not a number, one too small for it is its nearest value. A double field
// shows "%.15g" (17 digits where 15 would round past the largest double), a single one "%.6g".

#include <optional>
#include <string>

namespace fuzz {

std::optional<double> ReadDouble(const std::string& text);
std::optional<float> ReadFloat(const std::string& text);
std::string ShowDouble(double value);
std::string ShowFloat(float value);

} // namespace fuzz
