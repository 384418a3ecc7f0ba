// report_page_image PROGRAM OUT.bmp — the first page of a sample calculation report of Tolvane
// or Merrisk (the README's calculations), drawn by the Windows build's GDI code into a bitmap at
// 200 dpi, for looking at it beside the Linux report's (tools/windows-screenshots.sh).

#include "Win32.h"

#include "DuctBasis.h"
#include "DuctFiguresColumns.h"
#include "DuctSizing.h"
#include "PipeFiguresColumns.h"
#include "RecordReport.h"
#include "ReportGdi.h"
#include "UnitCatalogue.h"
#include "Version.h"
#include "WaterBasis.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr double kDpi = 200;

int UnitIndex(const char* caption) {
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        if (std::string(kUnits[i].caption) == caption) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool WriteBitmap(const char* path, const BITMAPINFOHEADER& header, const void* bits) {
    const DWORD imageSize = static_cast<DWORD>(((header.biWidth * 3 + 3) & ~3) * header.biHeight);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + imageSize;
    std::FILE* out = std::fopen(path, "wb");
    if (!out) {
        return false;
    }
    const bool ok = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                    std::fwrite(&header, sizeof header, 1, out) == 1 &&
                    std::fwrite(bits, imageSize, 1, out) == 1;
    return std::fclose(out) == 0 && ok;
}

// Lays the report out and draws its first page on a white sheet at kDpi.
bool DrawFirstPage(const RecordReportSource& source, const char* path) {
    const HDC memory = CreateCompatibleDC(nullptr);
    w32::ReportSurface surface;
    surface.dc = memory;
    surface.pixelsPerMmX = surface.pixelsPerMmY = kDpi / 25.4;
    w32::ReportFonts fonts(surface);
    const w32::GdiReportMeasure measure(fonts);
    const platform::ReportDocument document =
        LayOutReport(RecordReportContent(source), measure).document;
    const double widthMm = document.landscape ? platform::kA4LongSide : platform::kA4ShortSide;
    const double heightMm = document.landscape ? platform::kA4ShortSide : platform::kA4LongSide;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(widthMm * surface.pixelsPerMmX);
    info.bmiHeader.biHeight = static_cast<LONG>(heightMm * surface.pixelsPerMmY);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) {
        return false;
    }
    const HGDIOBJ old = SelectObject(memory, bitmap);
    const RECT sheet{0, 0, info.bmiHeader.biWidth, info.bmiHeader.biHeight};
    FillRect(memory, &sheet, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const bool drawn = !document.pages.empty() && w32::DrawReportPage(fonts, document.pages[0]);
    GdiFlush();
    const bool written = drawn && WriteBitmap(path, info.bmiHeader, bits);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: report_page_image Tolvane|Merrisk OUT.bmp\n");
        return 2;
    }
    if (std::strcmp(argv[1], "Tolvane") == 0) {
        WaterRecord record;
        const WaterRecordWithFigures figures(record);
        const short fp5 = static_cast<short>(UnitIndex("FP5"));
        record.Steps().RecordAddition({{fp5, AirSupply::Unset}, 0.65, 0.65}, {}, {});
        record.Steps().RecordAddition({{fp5, AirSupply::Unset}, 0.65, 1.3}, {}, {});
        record.Steps().RecordAddition({{}, 7.065, 8.365}, {}, {});
        record.Steps().RecordClear({}, {});
        record.Steps().RecordAddition({{}, 30, 30}, {}, {});
        record.Steps().RecordAddition({{}, 400, 430}, {}, {});
        const RecordReportSource source{figures,
                                        WaterBasisTables(HVAC_VERSION),
                                        {"某办公楼空调工程", "空调水系统 一层供水"},
                                        kWaterProgramName,
                                        HVAC_VERSION,
                                        "2026-12-18"};
        return DrawFirstPage(source, argv[2]) ? 0 : 1;
    }
    DuctRecord record;
    const DuctRecordWithFigures figures(record);
    float total = 0;
    for (const float airflow : {2000.0f, 1500.0f, 3600.0f}) {
        total += airflow;
        const double side = std::sqrt(double{total} / (5.0 * 3600.0) * 1000000.0);
        record.Steps().RecordAddition(
            {airflow, total, 5, DuctSizing::WindowIndex(static_cast<float>(side))}, {}, {});
    }
    const RecordReportSource source{figures,
                                    DuctBasisTables(HVAC_VERSION),
                                    {"某办公楼空调工程", "新风系统 XF-1 主风管"},
                                    kDuctProgramName,
                                    HVAC_VERSION,
                                    "2026-12-18"};
    return DrawFirstPage(source, argv[2]) ? 0 : 1;
}
