#include "FieldNumbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>
#include <string_view>

namespace fuzz {
namespace {

// Full-width forms (UTF-8) and the ASCII character each stands for.
struct Wide {
    std::string_view utf8;
    char ascii;
};
constexpr Wide kWide[] = {
    {"\xEF\xBC\x90", '0'}, {"\xEF\xBC\x91", '1'}, {"\xEF\xBC\x92", '2'}, {"\xEF\xBC\x93", '3'},
    {"\xEF\xBC\x94", '4'}, {"\xEF\xBC\x95", '5'}, {"\xEF\xBC\x96", '6'}, {"\xEF\xBC\x97", '7'},
    {"\xEF\xBC\x98", '8'}, {"\xEF\xBC\x99", '9'}, {"\xEF\xBC\x8B", '+'}, {"\xEF\xBC\x8D", '-'},
    {"\xEF\xBC\x8E", '.'}, {"\xE3\x80\x82", '.'}, {"\xE3\x80\x80", ' '},
};

std::optional<std::string> Ascii(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        if (static_cast<unsigned char>(text[0]) < 0x80) {
            out += text[0];
            text.remove_prefix(1);
            continue;
        }
        bool known = false;
        for (const Wide& w : kWide) {
            if (text.starts_with(w.utf8)) {
                out += w.ascii;
                text.remove_prefix(w.utf8.size());
                known = true;
                break;
            }
        }
        if (!known) {
            return std::nullopt;
        }
    }
    return out;
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// The number inside the blanks, without a leading '+', when the text is one.
std::optional<std::string> Body(const std::string& text, bool& negative, bool& smallMagnitude) {
    const std::optional<std::string> ascii = Ascii(text);
    if (!ascii) {
        return std::nullopt;
    }
    std::string_view s = *ascii;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        s.remove_prefix(1);
    }
    // digits [. digits] [e [sign] digits], at least one digit in the mantissa
    size_t i = 0, mantissa = 0;
    long integerPlaces = 0; // integer digits from the first non-zero one on
    long fractionZeros = 0; // zeros after the point before the first non-zero digit
    bool seenNonZero = false, afterPoint = false;
    for (; i < s.size(); ++i) {
        if (Digit(s[i])) {
            ++mantissa;
            seenNonZero = seenNonZero || s[i] != '0';
            if (!afterPoint && seenNonZero) {
                ++integerPlaces;
            } else if (afterPoint && !seenNonZero) {
                ++fractionZeros;
            }
        } else if (s[i] == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
    }
    if (mantissa == 0) {
        return std::nullopt;
    }
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            ++i;
        }
        size_t digits = 0;
        for (; i < s.size() && Digit(s[i]); ++i, ++digits) {
            exponent = exponent < 100000 ? exponent * 10 + (s[i] - '0') : exponent;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != s.size()) {
        return std::nullopt;
    }
    // The power of ten of the first non-zero digit tells an overflow from an underflow.
    const long place = integerPlaces > 0 ? integerPlaces - 1 : -(fractionZeros + 1);
    smallMagnitude = !seenNonZero || place + exponent < 0;
    return std::string(negative ? "-" : "") + std::string(s);
}

template <class T> std::optional<T> Read(const std::string& text) {
    bool negative = false, small = false;
    const std::optional<std::string> body = Body(text, negative, small);
    if (!body) {
        return std::nullopt;
    }
    T value{};
    const char* end = body->data() + body->size();
    const auto [ptr, ec] = std::from_chars(body->data(), end, value);
    if (ec == std::errc::result_out_of_range) {
        if (!small) {
            return std::nullopt; // beyond the type's range
        }
        return negative ? -T(0) : T(0); // too small for the type: its nearest value
    }
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::string Printf(const char* format, double value) {
    // The fields never follow the user's locale.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t previous = uselocale(c);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    uselocale(previous);
    return buffer;
}

} // namespace

std::optional<double> ReadDouble(const std::string& text) {
    return Read<double>(text);
}
std::optional<float> ReadFloat(const std::string& text) {
    return Read<float>(text);
}

std::string ShowDouble(double value) {
    std::string text = Printf("%.15g", value);
    if (std::isfinite(value) && !ReadDouble(text)) {
        text = Printf("%.17g", value);
    }
    return text;
}
std::string ShowFloat(float value) {
    return Printf("%.6g", value);
}

} // namespace fuzz
