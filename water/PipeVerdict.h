#pragma once

#include <span>

// The pipe-size verdict for a running water-flow total (m³/h).
// The texts are UTF-8; two-size verdicts hold a '\n' between supply and return.
const char* PipeVerdict(double totalFlow);

// The same verdict as sizes: what kind of verdict it is and, for a sized one, the supply and
// return DN it names (the same DN twice where it names one size).
enum class VerdictKind { Zero, Sized, OverRange };

struct VerdictSizes {
    VerdictKind kind;
    int supplyDn; // 0 unless sized
    int returnDn; // 0 unless sized
};

VerdictSizes PipeVerdictSizes(double totalFlow);

// One row of the verdict table: every total above the previous row's bound and up to `upper`
// gets `text`, which names `supplyDn` and `returnDn` (read from the text itself).
struct VerdictBound {
    double upper;
    const char* text;
    int supplyDn;
    int returnDn;
};

// The 25 rows in order; totals above the last bound are out of range.
std::span<const VerdictBound> PipeVerdictBounds();

inline constexpr const char* kZeroVerdictText = "现在水量为零!";
inline constexpr const char* kOverRangeVerdictText = "水量超过范围!!!";
