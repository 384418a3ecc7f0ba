#pragma once

// The report on a printer of the system's: through its print dialog, or on its PDF printer
// into a file. Windows' own libraries for these (the common dialogs, the spooler's) are loaded
// the first time they are needed, not at start-up.

#include "Api.h"
#include "ReportWriter.h"
#include "SaveFile.h"

#include <string>

namespace w32 {

// Asks in the system's print dialog (over `owner`) where to print, then prints there.
platform::PrintResult PrintReportWithDialog(Window owner, const platform::ReportLayout& layout);

// The name of the system's own PDF printer ("Microsoft Print to PDF", found by its driver);
// empty where it is not installed.
std::wstring PdfPrinterName();

// Prints the report on that printer into the file at `pathUtf8`, as PrintReportToFile does.
platform::SaveResult PrintReportToPdfFile(const std::string& pathUtf8,
                                          const platform::ReportLayout& layout);

// Prints the report on the printer named, with its own settings but A4 in the report's
// orientation, into a temporary file beside `pathUtf8` (the path with ".tmp~" and its extension
// again), waits until the spooler has written it, and renames it over `pathUtf8`.
platform::SaveResult PrintReportToFile(const std::wstring& printerName, const std::string& pathUtf8,
                                       const platform::ReportLayout& layout);

} // namespace w32
