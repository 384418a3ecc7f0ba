#include "StartupProbe.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void ReportFirstPaint() {
    static bool reported = false;
    if (reported) {
        return;
    }
    reported = true;
    if (std::getenv("HVAC_STARTUP_PROBE")) {
        std::fputs("visible\n", stdout);
        std::fflush(stdout);
    }
}

} // namespace platform
