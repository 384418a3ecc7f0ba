#pragma once

#include "ReportWriter.h"

#include <string>

class QWidget;

namespace platform {

// The printing support is a module of its own, loaded the first time the user prints, so that
// the programs do not load the toolkit's print support at start-up.
inline constexpr char kPrintModuleFile[] = "libhvac-report-print.so";
inline constexpr char kPrintModuleEntryName[] = "hvacPrintReport";

// Shows the print dialog over `parent` and prints the laid-out document where the user chose.
using PrintModuleEntry = PrintOutcome (*)(QWidget* parent, const ReportLayout& layout,
                                          std::string& reason);

} // namespace platform
