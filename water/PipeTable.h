#pragma once

#include <array>

// The steel pipe the water tool assumes for each size its verdict names: outer diameter and
// wall (mm), the standard the size comes from, and how far the values could be checked
// against a source. Sizes in the verdict's own names (DN70 is the older name of DN65).
struct PipeSize {
    int dn;
    double outerDiameter; // mm; 0 where no standard pipe exists for the name
    double wall;          // mm; 0 where no standard pipe exists for the name
    const char* standard; // the product standard, UTF-8
    const char* checked;  // what was confirmed and against what, and what could not be
};

inline constexpr int kPipeSizeCount = 17;

// DN15 .. DN350 in rising order, DN325 (no standard nominal size) included without a pipe.
extern const std::array<PipeSize, kPipeSizeCount> kPipeSizes;

// The row for a DN, or nullptr for a size the table does not hold.
const PipeSize* FindPipeSize(int dn);

inline bool HasStandardPipe(const PipeSize& size) {
    return size.outerDiameter > 0;
}

// Inner diameter, mm: outer diameter less two walls.
inline double InnerDiameter(const PipeSize& size) {
    return size.outerDiameter - 2 * size.wall;
}
