#pragma once

namespace platform {
// For the start-up benchmark: when HVAC_STARTUP_PROBE names a file descriptor, the first paint
// of a window writes "visible" to it, once per process.
void ReportFirstPaint();
} // namespace platform
