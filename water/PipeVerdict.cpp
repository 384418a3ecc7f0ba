#include "PipeVerdict.h"

#include <array>

namespace {

struct VerdictBound {
    double upper; // the row holds every total <= upper
    const char* text;
};

// Checked in order; the first bound that the total does not exceed gives the text.
// Repeated texts are kept as separate rows on purpose: each bound is its own comparison.
constexpr std::array<VerdictBound, 25> kBounds{{
    {0.19, "现在的管径为DN15"},
    {0.734, "现在的管径为DN20"},
    {1.766, "现在的管径为DN25"},
    {2.315, "现在的管径为DN32"},
    {4.522, "现在的管径为DN40"},
    {7.065, "现在的管径为DN50"},
    {16.617, "现在的管径为DN70"},
    {25.321, "现在的管径为DN80"},
    {45.221, "现在的管径为DN100"},
    {50, "供水管管径:DN125\n回水管管径:DN125"},
    {60, "供水管管径:DN125\n回水管管径:DN150"},
    {70, "供水管管径:DN150\n回水管管径:DN150"},
    {80, "供水管管径:DN150\n回水管管径:DN150"},
    {90, "供水管管径:DN150\n回水管管径:DN150"},
    {100, "供水管管径:DN150\n回水管管径:DN200"},
    {150, "供水管管径:DN200\n回水管管径:DN200"},
    {200, "供水管管径:DN200\n回水管管径:DN225"},
    {250, "供水管管径:DN225\n回水管管径:DN250"},
    {300, "供水管管径:DN250\n回水管管径:DN250"},
    {350, "供水管管径:DN250\n回水管管径:DN300"},
    {400, "供水管管径:DN250\n回水管管径:DN300"},
    {450, "供水管管径:DN300\n回水管管径:DN300"},
    {500, "供水管管径:DN300\n回水管管径:DN325"},
    {550, "供水管管径:DN300\n回水管管径:DN325"},
    {600, "供水管管径:DN325\n回水管管径:DN350"},
}};

constexpr const char* kZeroText = "现在水量为零!";
constexpr const char* kOverRangeText = "水量超过范围!!!";

} // namespace

const char* PipeVerdict(double totalFlow) {
    if (totalFlow == 0) {
        return kZeroText;
    }
    for (const VerdictBound& bound : kBounds) {
        if (totalFlow <= bound.upper) {
            return bound.text;
        }
    }
    return kOverRangeText;
}
