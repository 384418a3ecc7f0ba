#pragma once

#include "WinTypes.h"

#include <QImage>

#include <cstddef>
#include <vector>

namespace platform {
// The icon resource with this id, decoded once and kept for the life of the program;
// nullptr when there is none.
IconData* LoadIconResource(UINT id);
// Frees every loaded icon; the application calls it before the toolkit shuts down.
void ReleaseIcons();
// Every image of an ICO file, in file order; palette images are read directly, anything else
// through the toolkit's image reader.
std::vector<QImage> DecodeIco(const unsigned char* data, std::size_t size);
// Index of the 32 x 32 image with the most colours in an ICO file, or -1.
int BestLargeImage(const unsigned char* data, std::size_t size);
} // namespace platform
