#include "DuctSizing.h"

#include "SizeList.h"

#include <algorithm>
#include <cmath>

const std::array<StandardSide, kSideCount> kStandardSides{{
    {120, "120"},
    {160, "160"},
    {200, "200"},
    {250, "250"},
    {320, "320"},
    {400, "400"},
    {500, "500"},
    {630, "630"},
    {800, "800"},
    {1000, "1000"},
    {1250, "1250"},
    {1600, "1600"},
    {2000, "2000"},
}};

const std::array<VelocityPreset, 5> kVelocityPresets{{
    {"IDC_RADIO1", 1018, "室外空气入口", 4.0f},
    {"IDC_RADIO2", 1019, "风机出口", 10.0f},
    {"IDC_RADIO3", 1020, "主风管", 8.0f},
    {"IDC_RADIO4", 1021, "支风管（水平）", 5.5f},
    {"IDC_RADIO5", 1022, "支风管（垂直）", 5.0f},
}};

namespace {

constexpr int SlotOfRow(int row) {
    for (int slot = 0; slot < kRowCount; ++slot) {
        if (kRowOfVelocitySlot[slot] == row) {
            return slot;
        }
    }
    return -1;
}

} // namespace

float DuctSizing::RowVelocity(int row) const {
    return m_rowVelocity[SlotOfRow(row)];
}

int DuctSizing::WindowIndex(float side) {
    int k = 0;
    while (k < kSideCount && kStandardSides[k].mm < side) {
        ++k;
    }
    return std::clamp(k, kLowestWindow, kHighestWindow);
}

const StandardSide& DuctSizing::CandidateWidth(int k, int row) {
    return kStandardSides[k + kRowShapes[row - 1].widthOffset];
}

const StandardSide& DuctSizing::CandidateHeight(int k, int row) {
    return kStandardSides[k + kRowShapes[row - 1].heightOffset];
}

float DuctSizing::CandidateVelocity(float total, int k, int row) {
    return static_cast<float>(
        (double{total} * 1000000.0) /
        (double{CandidateWidth(k, row).mm} * double{CandidateHeight(k, row).mm} * 3600.0));
}

void DuctSizing::ListCandidates(int k, SizeList& widths, SizeList& heights) {
    for (int row = 1; row <= kRowCount; ++row) {
        widths.AddString(CandidateWidth(k, row).text);
        heights.AddString(CandidateHeight(k, row).text);
        widths.AddString("===");
        heights.AddString("===");
    }
}

void DuctSizing::SizeDuct(SizeList& widths, SizeList& heights) {
    widths.ResetContent();
    heights.ResetContent();
    if (!PassesZeroCheck()) {
        return;
    }

    m_totalAirflow = static_cast<float>(double{m_totalAirflow} + double{m_airflow});
    m_area = static_cast<float>(double{m_totalAirflow} / (double{m_velocity} * 3600.0));
    m_side = static_cast<float>(std::sqrt(double{m_area} * 1000000.0));

    if (!std::isfinite(m_side)) {
        // A negative area (negative total or velocity) or an overflow: no size to offer.
        m_rowVelocity.fill(0);
        return;
    }

    const int k = WindowIndex(m_side);
    ListCandidates(k, widths, heights);
    for (int row = 1; row <= kRowCount; ++row) {
        const StandardSide& width = CandidateWidth(k, row);
        const StandardSide& height = CandidateHeight(k, row);
        m_rowVelocity[SlotOfRow(row)] = static_cast<float>(
            (double{m_totalAirflow} * 1000000.0) / (double{width.mm} * double{height.mm} * 3600.0));
    }
}

void DuctSizing::ClearDuct(SizeList& widths, SizeList& heights) {
    widths.ResetContent();
    heights.ResetContent();
    m_rowVelocity.fill(0);
    m_airflow = 0;
    m_totalAirflow = 0;
    m_velocity = 0;
}
