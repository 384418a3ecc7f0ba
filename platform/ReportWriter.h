#pragma once

#include "ReportPages.h"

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

// The document as a PDF file's bytes.
ReportPdf RenderReportPdf(const ReportLayout& layout);

enum class PrintOutcome { Printed, Cancelled, Failed };
struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Cancelled;
    std::string reason; // when it failed, why
};

// Asks in the system's print dialog where to print, then prints there. The printing support is
// loaded the first time it is needed. Under the scenario driver no dialog is shown: Cancelled.
PrintResult PrintReport(CWnd* owner, const ReportLayout& layout);

} // namespace platform
