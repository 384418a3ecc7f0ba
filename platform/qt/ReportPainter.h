#pragma once

#include "ReportPages.h"

#include <QFont>
#include <QHash>
#include <QString>

#include <string>

class QPagedPaintDevice;
class QPaintDevice;

namespace platform {

// Dots per inch that the report's PDF file is measured and drawn at.
inline constexpr int kReportResolution = 1200;

// The report's font at a size: the dialogs' Song-style CJK face.
QFont ReportQFont(const ReportFont& font, const QPaintDevice& device);

// Measures texts as `device` draws them.
class DeviceMeasure : public ReportMeasure {
public:
    explicit DeviceMeasure(const QPaintDevice& device);

    double TextWidth(std::string_view text, const ReportFont& font) const override;
    double Ascent(const ReportFont& font) const override;
    double LineHeight(const ReportFont& font) const override;

private:
    struct Face {
        QFont font;
        double ascent;
        double lineHeight;
        mutable QHash<QString, double> widths; // the same texts come again and again
    };
    const Face& FaceFor(const ReportFont& font) const;

    const QPaintDevice& m_device;
    double m_pixelsPerMm;
    mutable QHash<QString, Face> m_faces; // by size and weight
};

// A4 in the document's orientation with the whole sheet to draw on, origin at its corner.
void SetReportPages(QPagedPaintDevice& device, bool landscape);

// Draws the pages `first` to `last` (counted from 1, both included; 0 for the first or the last
// page) on `device`, a new page for each after the first. False when the device would not draw.
bool PaintReport(const ReportDocument& document, QPagedPaintDevice& device, int first = 0,
                 int last = 0);

} // namespace platform
