#pragma once

#include <string>
#include <string_view>

namespace platform {

struct SaveResult {
    bool ok = false;
    std::string reason; // why it failed, for a message box; empty on success
};

// Writes the bytes to a temporary file beside `path` and renames it over `path` when all of it
// is written, so that a failure never leaves a half file nor harms the one already there.
SaveResult SaveFileAtomically(const std::string& path, std::string_view bytes);

} // namespace platform
