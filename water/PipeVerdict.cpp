#include "PipeVerdict.h"

#include <array>
#include <string_view>

namespace {

struct BoundText {
    double upper; // the row holds every total <= upper
    const char* text;
};

// Checked in order; the first bound that the total does not exceed gives the text.
// Repeated texts are kept as separate rows on purpose: each bound is its own comparison.
constexpr std::array<BoundText, 25> kBoundTexts{{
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

// The number after the `which`-th "DN" (from 0) in a verdict text, 0 if there is none. The
// sizes are read from the texts, so that a text and its sizes cannot disagree.
constexpr int DnInText(std::string_view text, int which) {
    size_t at = 0;
    for (int seen = 0;; ++seen) {
        at = text.find("DN", at);
        if (at == std::string_view::npos) {
            return 0;
        }
        at += 2;
        if (seen == which) {
            break;
        }
    }
    int dn = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        dn = dn * 10 + (text[at] - '0');
    }
    return dn;
}

constexpr std::array<VerdictBound, kBoundTexts.size()> WithSizes() {
    std::array<VerdictBound, kBoundTexts.size()> rows{};
    for (size_t i = 0; i < kBoundTexts.size(); ++i) {
        const int supply = DnInText(kBoundTexts[i].text, 0);
        const int second = DnInText(kBoundTexts[i].text, 1);
        rows[i] = {kBoundTexts[i].upper, kBoundTexts[i].text, supply,
                   second != 0 ? second : supply};
    }
    return rows;
}

constexpr std::array<VerdictBound, kBoundTexts.size()> kBounds = WithSizes();

constexpr bool EveryRowNamesItsSizes() {
    for (const VerdictBound& row : kBounds) {
        if (row.supplyDn <= 0 || row.returnDn <= 0 || DnInText(row.text, 2) != 0) {
            return false;
        }
    }
    return true;
}
static_assert(EveryRowNamesItsSizes(), "each verdict text names one or two sizes");

// The row for a total: -1 for zero, kBounds.size() above the last bound.
int RowOf(double totalFlow) {
    if (totalFlow == 0) {
        return -1;
    }
    for (size_t i = 0; i < kBounds.size(); ++i) {
        if (totalFlow <= kBounds[i].upper) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(kBounds.size());
}

} // namespace

const char* PipeVerdict(double totalFlow) {
    const int row = RowOf(totalFlow);
    if (row < 0) {
        return kZeroVerdictText;
    }
    if (row == static_cast<int>(kBounds.size())) {
        return kOverRangeVerdictText;
    }
    return kBounds[row].text;
}

VerdictSizes PipeVerdictSizes(double totalFlow) {
    const int row = RowOf(totalFlow);
    if (row < 0) {
        return {VerdictKind::Zero, 0, 0};
    }
    if (row == static_cast<int>(kBounds.size())) {
        return {VerdictKind::OverRange, 0, 0};
    }
    return {VerdictKind::Sized, kBounds[row].supplyDn, kBounds[row].returnDn};
}

std::span<const VerdictBound> PipeVerdictBounds() {
    return kBounds;
}
