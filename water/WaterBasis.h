#pragma once

#include "BasisTable.h"

#include <vector>

// The program as its basis and its report name it.
inline constexpr const char* kWaterProgramName = "Tolvane 水管管径计算";

// The water tool's calculation basis as tables, generated from the data and constants the tool
// computes with: the pipe-size verdict's bounds and texts, the unit catalogue, the pipe table
// with its sources, the formulas of the figures, the constants with their sources and the
// version.
std::vector<BasisTable> WaterBasisTables(const char* version);
