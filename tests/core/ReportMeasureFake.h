#pragma once

#include "ReportPages.h"

#include <string_view>

// Measures as a fixed-pitch face would: at 10 points a Han character (or any other of three
// bytes or more in UTF-8) is 4 mm wide, any other character 2 mm; a line is half the point size
// in mm high. Widths and heights scale with the size.
class FakeMeasure : public platform::ReportMeasure {
public:
    double TextWidth(std::string_view text, const platform::ReportFont& font) const override {
        double width = 0;
        for (size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            width += length >= 3 ? 4 : 2;
            i += length;
        }
        return width * font.points / 10;
    }
    double Ascent(const platform::ReportFont& font) const override {
        return LineHeight(font) * 0.8;
    }
    double LineHeight(const platform::ReportFont& font) const override { return font.points / 2; }
};
