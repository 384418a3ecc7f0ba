#pragma once

#include "DialogWindow.h"

namespace platform {

// What a screen reader announces for a dialog's controls: every control's name (its caption, or
// for a field the label a sighted user reads beside it), a field's unit as its description, and
// each radio button inside its group box, so that the group's caption is heard with it.
void DescribeControls(const DialogTemplate& dialog, const std::vector<ControlInfo>& controls);

} // namespace platform
