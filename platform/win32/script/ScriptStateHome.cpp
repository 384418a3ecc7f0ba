#include "ScriptStateHome.h"

#include "Api.h"

#include <chrono>

namespace platform {

ScriptStateHome::ScriptStateHome() {
    const std::string shared = w32::EnvironmentText("HVAC_SCRIPT_STATE_HOME");
    if (!shared.empty()) {
        w32::SetEnvironmentText("LOCALAPPDATA", shared);
        return;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    m_own = w32::TemporaryFolder() + "\\hvac-script-state-" + std::to_string(now);
    w32::SetEnvironmentText("LOCALAPPDATA", m_own);
}

ScriptStateHome::~ScriptStateHome() {
    if (!m_own.empty()) {
        w32::RemoveFolderTree(m_own);
    }
}

} // namespace platform
