#pragma once

#include "DialogTemplate.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// What a sighted user reads as a control's label, found by the template's geometry, as a screen
// reader should name the control. Only texts and group boxes inside the same group box as the
// control count.
//
// The label of an edit field or list box: the nearest text on its left on the same line, else
// the nearest text right above it with nothing else between, else the caption of the group box
// around it; nullptr when there is none.
const char* LabelOf(const DialogTemplate& dialog, std::size_t control);
// The text just right of it on the same line, such as a unit; nullptr when there is none.
const char* TextAfter(const DialogTemplate& dialog, std::size_t control);
// The innermost group box that holds the control whole, as an index; -1 when none does.
int GroupBoxAround(const DialogTemplate& dialog, std::size_t control);

// What a screen reader announces for a control, alike on every backend. The name: the program's
// own name for it in its resources, else for an edit field or list box its label, else its
// caption; without the mnemonic marks. An icon has none.
std::string AccessibleName(const DialogTemplate& dialog, std::size_t control);
// The description of an edit field or list box: its unit (the text right after it). Empty for
// other controls.
std::string AccessibleDescription(const DialogTemplate& dialog, std::size_t control);
// The description of a radio button that Tab does not reach, in a dialog with the quick pick.
inline constexpr const char* kQuickPickHint = "按 Ctrl+F 可按名称查找并选择";
// The caption as shown: each '&' that marks the next character as the mnemonic dropped.
std::string WithoutMnemonicMarks(std::string_view caption);

} // namespace platform
