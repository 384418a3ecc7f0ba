#pragma once

#include "WinTypes.h"

namespace platform {
// The icon resource with this id, loaded once and kept for the life of the program; nullptr
// when there is none.
IconData* LoadIconResource(UINT id);
// Destroys every loaded icon.
void ReleaseIcons();
} // namespace platform
