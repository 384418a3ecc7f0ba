#pragma once

namespace platform {
// For the start-up benchmark: when HVAC_STARTUP_PROBE is set, the first paint of a window
// writes "visible" to standard output, once per process.
void ReportFirstPaint();
} // namespace platform
