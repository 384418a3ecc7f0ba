#pragma once

#include "WinTypes.h"

#include <cstddef>

namespace platform {
// The icon resource with this id, decoded once and kept for the life of the program;
// nullptr when there is none.
IconData* LoadIconResource(UINT id);
// Index of the 32 x 32 image with the most colours in an ICO file, or -1.
// Frees every loaded icon; the application calls it before the toolkit shuts down.
void ReleaseIcons();
int BestLargeImage(const unsigned char* data, std::size_t size);
} // namespace platform
