#pragma once

#include "DialogTemplate.h"

class CDialog;

namespace platform {

// The quick pick: a small window over the dialog that finds its radio buttons that Tab does not
// reach by name (Ctrl+F). Typing part of a name narrows the list (letters and digits only
// count, in any case), Up and Down move in it, Enter chooses exactly as a click on the button
// would, Escape leaves everything as it was.
inline constexpr unsigned kQuickPickCommand = 0xE1F0; // the platform's own, never the program's
inline constexpr const char* kQuickPickTitle = "快速选择";

bool HasQuickPick(const DialogTemplate& tmpl);
void OpenQuickPick(CDialog& dialog);

} // namespace platform
