#pragma once

// The calculation report on GDI: measured and drawn with the same fonts on one device context,
// so that what the layout measures is what the page shows.

#include "Api.h"
#include "ReportPages.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace w32 {

// A device context to draw the pages on: how many of its pixels make a millimetre, and where
// the paper's top-left corner lies in its pixels (a printer's printable area starts inside the
// sheet, so there it lies above and left of the origin).
struct ReportSurface {
    Dc dc = nullptr;
    double pixelsPerMmX = 0, pixelsPerMmY = 0;
    double cornerX = 0, cornerY = 0;
};

// A printer's surface: its resolution and the printable area's offset from the sheet's corner.
ReportSurface PrinterSurface(Dc printer);

// The report's font (the dialogs' "宋体") at each size and weight, made once for the surface.
class ReportFonts {
public:
    explicit ReportFonts(const ReportSurface& surface) : m_surface(surface) {}
    ~ReportFonts();
    ReportFonts(const ReportFonts&) = delete;
    ReportFonts& operator=(const ReportFonts&) = delete;

    void* Font(const platform::ReportFont& font); // an HFONT, kept until the fonts go
    const ReportSurface& Surface() const { return m_surface; }

private:
    ReportSurface m_surface;
    std::map<std::pair<double, bool>, void*> m_fonts;
};

// Texts measured as the surface draws them, in millimetres.
class GdiReportMeasure final : public platform::ReportMeasure {
public:
    explicit GdiReportMeasure(ReportFonts& fonts) : m_fonts(fonts) {}

    double TextWidth(std::string_view text, const platform::ReportFont& font) const override;
    double Ascent(const platform::ReportFont& font) const override;
    double LineHeight(const platform::ReportFont& font) const override;

private:
    struct Face {
        double ascent = 0, lineHeight = 0;
        std::unordered_map<std::string, double> widths; // the same texts come again and again
    };
    Face& FaceFor(const platform::ReportFont& font) const;

    ReportFonts& m_fonts;
    mutable std::map<std::pair<double, bool>, Face> m_faces;
};

// Draws one page on the surface: shades, then rules, then texts, as the Linux build does.
// False when the device would not draw.
bool DrawReportPage(ReportFonts& fonts, const platform::ReportPage& page);

} // namespace w32
