// Number text: never crashes, never accepts anything that is not finite, and shown values read
// back: within 15 significant digits for double fields, within 6 (with the same text shown
// again) for single fields.

#include "NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckDouble(double v) {
    if (!std::isfinite(v)) {
        return;
    }
    const auto back = platform::ParseDouble(platform::FormatDouble(v));
    Require(back.has_value());
    Require(std::abs(*back - v) <= std::abs(v) * 1e-14);
}

void CheckFloat(float v) {
    if (!std::isfinite(v)) {
        return;
    }
    const std::string shown = platform::FormatFloat(v);
    const auto back = platform::ParseFloat(shown);
    Require(back.has_value());
    Require(std::abs(double{*back} - double{v}) <= std::abs(double{v}) * 1e-5);
    Require(platform::FormatFloat(*back) == shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto d = platform::ParseDouble(text)) {
        Require(std::isfinite(*d));
        CheckDouble(*d);
    }
    if (const auto f = platform::ParseFloat(text)) {
        Require(std::isfinite(*f));
        CheckFloat(*f);
    }
    // The same bytes as raw values: every finite double and single survives being shown.
    if (size >= sizeof(double)) {
        double d;
        std::memcpy(&d, data, sizeof d);
        CheckDouble(d);
    }
    if (size >= sizeof(float)) {
        float f;
        std::memcpy(&f, data, sizeof f);
        CheckFloat(f);
    }
    return 0;
}
