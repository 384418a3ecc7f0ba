#pragma once

#include <functional>
#include <string>

class CWnd;

namespace platform {

// A control's tooltip, worked out from the program's state at the moment it is about to show.
// `item` is the list-box item under the pointer, counted from 0 (-1 over a list box's empty
// part); -1 for any other control. An empty text shows no tooltip. Disabled controls show
// their tooltips too.
using ToolTipSource = std::function<std::string(int item)>;

// Gives control `controlId` of the dialog `dialog` (created, e.g. in OnInitDialog) a tooltip;
// a later call replaces it. Returns false when the dialog has no such control.
bool SetToolTip(CWnd& dialog, int controlId, ToolTipSource source);

// The text the tooltip of the control (or of its item) would show now; empty for none.
std::string ToolTipText(CWnd& dialog, int controlId, int item = -1);

} // namespace platform
