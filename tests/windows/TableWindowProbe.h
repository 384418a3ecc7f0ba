#pragma once

// A table window of the Windows build's platform over a probe owner, for tests that see the
// system's own windows (and so cannot include the platform's window headers themselves).

#include "TableWindow.h"

#include <memory>
#include <string>

std::unique_ptr<platform::TableWindow> MakeProbeTableWindow(const std::string& title,
                                                            platform::TableModel& model);
