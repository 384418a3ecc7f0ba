#pragma once

#include "DialogWindow.h"

#include <QString>

#include <vector>

namespace platform {

// The quick pick: a small window over the dialog that finds its radio buttons that Tab does not
// reach by name. Typing part of a name narrows the list (letters and digits only count, in any
// case: "bfp8" finds BFP8 and DBFP8, "zk50" ZK-50), Up and Down move in it, Enter chooses
// exactly as a click on the button would, Escape leaves everything as it was.
bool HasQuickPick(const DialogWindow& window);
void OpenQuickPick(DialogWindow& window);

// The buttons whose names hold the typed text, the whole name first, then the names starting
// with it, then the rest, each in template order.
std::vector<const ControlInfo*> QuickPickMatches(const std::vector<const ControlInfo*>& buttons,
                                                 const QString& typed);

inline constexpr const char* kQuickPickTitle = "快速选择";

} // namespace platform
