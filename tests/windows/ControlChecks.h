#pragma once

// A dialog's controls, as a screen reader on Windows reads them, against a table of what it
// should hear (the same tables as the Linux build's accessibility test).

#include "ExpectedControls.h"

#include <vector>

// Every control of the dialog window: its role, name, description and state; a result's value.
// Reports each difference as a test failure.
void CheckControls(void* dialog, const std::vector<ExpectedControl>& table);
