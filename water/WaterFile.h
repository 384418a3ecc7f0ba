#pragma once

#include "CalculationFile.h"
#include "WaterRecord.h"

#include <optional>
#include <string>
#include <vector>

// The water tool's additions in its calculation files (.tolvane, docs/file-format.md), and the
// replay of a file's additions by the dialog's own rules.

extern const CalculationKind kWaterCalculation;

// The record's additions as a file holds them, section by section.
SectionAdditions WaterAdditions(const WaterRecord& record);
// The newest addition alone; the record must have one in its last section.
nlohmann::ordered_json NewestWaterAddition(const WaterRecord& record);

struct WaterReplay {
    WaterRecord::History history;
    WaterShown shown;                 // what the dialog shows after the last step
    std::vector<std::string> changes; // one line per addition whose results are not the file's
};

// Makes the additions again as the dialog does (a unit chosen under its air-supply type, or
// the flow typed) and records them with the document's sections; nothing, with `problem` set,
// when an addition lacks a field or holds a wrong one.
std::optional<WaterReplay> ReplayWater(const CalculationDocument& document, std::string& problem);
