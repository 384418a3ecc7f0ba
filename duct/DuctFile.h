#pragma once

#include "CalculationFile.h"
#include "DuctRecord.h"

#include <optional>
#include <string>
#include <vector>

// The duct tool's calculations in its calculation files (.merrisk, docs/file-format.md), and
// the replay of a file's calculations through the duct sizing itself.

extern const CalculationKind kDuctCalculation;

// The record's calculations as a file holds them, section by section.
SectionAdditions DuctAdditions(const DuctRecord& record);
// The newest calculation alone; the record must have one in its last section.
nlohmann::ordered_json NewestDuctAddition(const DuctRecord& record);

struct DuctReplay {
    DuctRecord::History history;
    DuctShown shown;                  // what the dialog shows after the last step
    std::vector<std::string> changes; // one line per calculation whose results are not the file's
};

// Sizes each calculation again with the airflow, total and velocity it had, and records them
// with the document's sections; nothing, with `problem` set, when a calculation lacks a field
// or holds a wrong one.
std::optional<DuctReplay> ReplayDuct(const CalculationDocument& document, std::string& problem);
