#pragma once

#include <array>

class SizeList;

struct StandardSide {
    float mm;
    const char* text;
};

struct VelocityPreset {
    const char* symbol;
    unsigned short id;
    const char* caption;
    float velocity; // m/s
};

inline constexpr int kSideCount = 13;
inline constexpr int kRowCount = 7;

extern const std::array<StandardSide, kSideCount> kStandardSides; // 120 .. 2000 mm
extern const std::array<VelocityPreset, 5> kVelocityPresets;      // IDC_RADIO1 .. IDC_RADIO5

// How the seven candidates are picked from the series: the window index k (see WindowIndex)
// and, for rows 1..7, the offsets from k of the width's and the height's standard side.
struct RowShape {
    int widthOffset;  // from k
    int heightOffset; // from k
};

// Rows 1..7: (k-1, k-2), (k-1, k-1), (k, k-1), (k, k), (k+1, k), (k+1, k-1), (k+1, k-2).
inline constexpr std::array<RowShape, kRowCount> kRowShapes{{
    {-1, -2},
    {-1, -1},
    {0, -1},
    {0, 0},
    {1, 0},
    {1, -1},
    {1, -2},
}};

// The window index is kept within these, so that side[k-2] .. side[k+1] exist.
inline constexpr int kLowestWindow = 2;
inline constexpr int kHighestWindow = kSideCount - 2;

// m_rowVelocity is declared in the order of its fields IDC_EDIT3 .. IDC_EDIT9, which show
// rows 4, 3, 5, 6, 7, 1, 2. RowVelocity(row) reads it by row number 1..7.
inline constexpr std::array<int, kRowCount> kRowOfVelocitySlot{4, 3, 5, 6, 7, 1, 2};

// The duct tool's state and calculation. Every number is single precision; every step is
// computed in double precision and rounded to single only where it is stored.
class DuctSizing {
public:
    float m_totalAirflow = 0; // m³/h, running total
    float m_side = 0;         // mm, side of the square duct with the required cross-section
    float m_area = 0;         // m², required cross-section
    float m_airflow = 0;      // m³/h to add
    float m_velocity = 0;     // m/s design velocity
    std::array<float, kRowCount> m_rowVelocity{};

    // Adds the airflow to the total and lists seven candidate sizes around the square side,
    // each with the velocity the total has in it.
    void SizeDuct(SizeList& widths, SizeList& heights);
    void ClearDuct(SizeList& widths, SizeList& heights);
    void ApplyPreset(const VelocityPreset& preset) { m_velocity = preset.velocity; }

    float RowVelocity(int row) const;

    // Whether SizeDuct adds and sizes: neither the airflow nor the velocity is zero.
    bool PassesZeroCheck() const { return m_airflow != 0 && m_velocity != 0; }

    // Index of side[k] for a finite square side: the first standard side not smaller than it,
    // limited to 2..11 so that the window side[k-2]..side[k+1] stays inside the series.
    static int WindowIndex(float side);

    // The candidates of window index k: row 1..7's width and height.
    static const StandardSide& CandidateWidth(int k, int row);
    static const StandardSide& CandidateHeight(int k, int row);
    // The velocity that `total` (m³/h) has in row 1..7's candidate of window index k, m/s.
    static float CandidateVelocity(float total, int k, int row);
    // Lists the seven candidates of window index k, each followed by a separator line.
    static void ListCandidates(int k, SizeList& widths, SizeList& heights);
};
