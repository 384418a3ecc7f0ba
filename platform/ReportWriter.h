#pragma once

#include "ReportPages.h"
#include "SaveFile.h"

#include <functional>
#include <string>

class CWnd;

namespace platform {

// Lays a document out with the measures of the device it is drawn on.
using ReportLayout = std::function<ReportDocument(const ReportMeasure& measure)>;

struct ReportPdf {
    bool ok = false;
    std::string bytes;  // the PDF file, with the fonts it uses embedded
    std::string reason; // why it failed, for a message box
};

// The document as a PDF file's bytes, where the toolkit writes PDF itself (the Linux build).
ReportPdf RenderReportPdf(const ReportLayout& layout);

// Whether the report can be written as a PDF file here: always on Linux; on Windows where its
// own PDF printer ("Microsoft Print to PDF") is installed.
bool CanWriteReportPdf();
// Writes the document as a PDF file at `path` through a temporary file and a rename, so that a
// failure leaves the file that was there; the reason in Chinese when it fails.
SaveResult WriteReportPdf(const std::string& path, const ReportLayout& layout);

enum class PrintOutcome { Printed, Cancelled, Failed };
struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Cancelled;
    std::string reason; // when it failed, why
};

// Asks in the system's print dialog where to print, then prints there. The printing support is
// loaded the first time it is needed. Under the scenario driver no dialog is shown: Cancelled.
PrintResult PrintReport(CWnd* owner, const ReportLayout& layout);

} // namespace platform
