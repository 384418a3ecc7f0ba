#include "StartupProbe.h"

#include <cstdlib>
#include <unistd.h>

namespace platform {

void ReportFirstPaint() {
    static bool reported = false;
    if (reported) {
        return;
    }
    reported = true;
    if (const char* fd = std::getenv("HVAC_STARTUP_PROBE")) {
        const ssize_t written = ::write(std::atoi(fd), "visible\n", 8);
        (void)written;
    }
}

} // namespace platform
