#pragma once

#include <string>

namespace platform {
// Puts UTF-8 text on the system clipboard.
void SetClipboardText(const std::string& text);
} // namespace platform
