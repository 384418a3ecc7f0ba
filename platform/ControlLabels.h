#pragma once

#include "DialogTemplate.h"

#include <cstddef>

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

} // namespace platform
