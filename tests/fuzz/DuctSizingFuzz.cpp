// Duct sizing with arbitrary single-precision members: never reads outside the series (the
// sanitizers watch every access), and either fills both lists with their 14 items and finite
// velocities or leaves them empty.

#include "DuctSizing.h"
#include "SizeList.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

struct CountingList : SizeList {
    int items = 0;
    void ResetContent() override { items = 0; }
    void AddString(const char* text) override {
        if (!text || !*text) {
            std::abort();
        }
        ++items;
    }
};

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    float values[12] = {};
    std::memcpy(values, data, size < sizeof values ? size : sizeof values);
    DuctSizing duct;
    duct.m_totalAirflow = values[0];
    duct.m_airflow = values[1];
    duct.m_velocity = values[2];
    duct.m_area = values[3];
    duct.m_side = values[4];
    for (int i = 0; i < kRowCount; ++i) {
        duct.m_rowVelocity[i] = values[5 + i];
    }
    CountingList widths, heights;
    // Twice: the second call starts from whatever the first one stored.
    for (int pass = 0; pass < 2; ++pass) {
        duct.SizeDuct(widths, heights);
        Require(widths.items == heights.items);
        Require(widths.items == 0 || widths.items == 2 * kRowCount);
        if (widths.items) {
            for (float v : duct.m_rowVelocity) {
                Require(std::isfinite(v));
            }
        }
    }
    const int k = DuctSizing::WindowIndex(values[4]);
    Require(k >= 2 && k <= kSideCount - 2);
    duct.ClearDuct(widths, heights);
    Require(widths.items == 0 && heights.items == 0);
    return 0;
}
