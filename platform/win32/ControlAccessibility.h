#pragma once

#include "Api.h"
#include "DialogTemplate.h"

namespace platform {

// What a screen reader announces for a dialog's controls, as on every backend: every control's
// name (its caption, or for a field the label a sighted user reads beside it), a field's unit as
// its description, the quick pick's key on the radio buttons it finds; result fields are
// read-only values. Called once the dialog manager has made the controls.
void DescribeControls(w32::Window dialog, const DialogTemplate& tmpl);

} // namespace platform
