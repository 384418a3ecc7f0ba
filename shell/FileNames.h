#pragma once

#include <string>

// The name a save dialog suggests: the record's name and the time, as
// "水管计算记录-20261218-1430.csv".
std::string SuggestedFileName(const char* recordName, const char* extension);
