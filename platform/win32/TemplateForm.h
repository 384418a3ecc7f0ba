#pragma once

#include "Api.h"
#include "DialogTemplate.h"

namespace platform {
// The template as the system's dialog manager takes it.
w32::DialogForm FormFor(const DialogTemplate& tmpl);
} // namespace platform
