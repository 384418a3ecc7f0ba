#pragma once

#include <functional>
#include <string>

class CWnd;

namespace platform {

// Actions that a program adds to its scenario driver for one of its windows, beside the
// driver's own: each takes the rest of the action's line and prints its lines through `print`.
// Outside the driver nothing calls them.
using ScriptPrinter = std::function<void(const std::string& line)>;
using ScriptAction = std::function<void(const std::string& argument, const ScriptPrinter& print)>;

void AddScriptAction(const CWnd& window, const std::string& name, ScriptAction action);
// An action that exists only while `available` says so, asked when the driver looks for it (so
// that what it asks costs nothing outside the driver).
void AddScriptAction(const CWnd& window, const std::string& name, ScriptAction action,
                     std::function<bool()> available);
const ScriptAction* FindScriptAction(const CWnd& window, const std::string& name);
void RemoveScriptActions(const CWnd& window);

} // namespace platform
