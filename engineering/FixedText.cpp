#include "FixedText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr double kTieTolerance = 1e-10;
constexpr double kExactIntegerLimit = 4503599627370496.0; // 2^52: every double above is whole

std::string ToChars(double value, std::chars_format format, int precision) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value) || decimals < 0 || decimals > 9) {
        return {};
    }
    const double scaled = std::fabs(value) * kPowersOfTen[decimals];
    if (scaled >= kExactIntegerLimit) {
        // Far beyond any tie: the binary value's own decimal digits are the answer.
        return ToChars(value, std::chars_format::fixed, decimals);
    }
    double whole = std::floor(scaled);
    if (scaled - whole >= 0.5 - kTieTolerance * std::fmax(1.0, scaled)) {
        whole += 1;
    }
    std::string digits = std::to_string(static_cast<std::uint64_t>(whole));
    if (decimals > 0) {
        if (digits.size() <= static_cast<size_t>(decimals)) {
            digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<size_t>(decimals), 1, '.');
    }
    if (value < 0 && whole != 0) {
        digits.insert(0, 1, '-');
    }
    return digits;
}

std::string ShortText(double value) {
    if (!std::isfinite(value)) {
        return {};
    }
    return ToChars(value, std::chars_format::general, 12);
}
