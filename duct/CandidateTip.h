#pragma once

#include <string>

// The tooltip of a candidate duct (its width and height items and its velocity field): the
// candidate's size and velocity, then its five figures, one a line.
std::string CandidateTip(int row, float width, float height, float velocity);
