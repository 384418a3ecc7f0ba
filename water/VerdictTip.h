#pragma once

#include <string>

// The tooltip of the total field for the verdict on `totalFlow`: for each pipe the verdict
// names, its inner diameter, velocity and friction per metre; why there are none where there
// are none (a zero or negative total, one out of range, DN325).
std::string VerdictTip(double totalFlow);
