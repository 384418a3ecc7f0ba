#pragma once

#include <QFont>

namespace platform {

// How dialog units become pixels for one dialog font: x px = x * baseX / 4, y px = y * baseY / 8.
struct DialogUnits {
    int baseX; // average width of the 52 Latin letters
    int baseY; // font height
    int X(int du) const;
    int Y(int du) const;
};

// The template's font; "宋体" stands for an installed Song-style CJK face.
QFont DialogFont(const char* face, int pointSize);
DialogUnits UnitsForFont(const QFont& font);

} // namespace platform
