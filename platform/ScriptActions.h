#pragma once

#include <functional>
#include <string>
#include <vector>

class CWnd;

namespace platform {

// Actions that a program adds to its scenario driver for one of its windows, beside the
// driver's own: each takes the rest of the action's line and returns the lines to print.
// Outside the driver nothing calls them.
using ScriptAction = std::function<std::vector<std::string>(const std::string& argument)>;

void AddScriptAction(const CWnd& window, const std::string& name, ScriptAction action);
const ScriptAction* FindScriptAction(const CWnd& window, const std::string& name);
void RemoveScriptActions(const CWnd& window);

} // namespace platform
