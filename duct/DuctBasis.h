#pragma once

#include "BasisTable.h"

#include <vector>

// The program as its basis and its report name it.
inline constexpr const char* kDuctProgramName = "Merrisk 风管规格计算";

// The duct tool's calculation basis as tables, generated from the data and constants the tool
// computes with: the side series, the velocity presets, the rule that picks the seven
// candidates, the formulas of the figures, the constants with their sources and the version.
std::vector<BasisTable> DuctBasisTables(const char* version);
