#include "ScriptActions.h"

#include <map>

namespace platform {
namespace {
std::map<const CWnd*, std::map<std::string, ScriptAction>>& Actions() {
    static std::map<const CWnd*, std::map<std::string, ScriptAction>> actions;
    return actions;
}
} // namespace

void AddScriptAction(const CWnd& window, const std::string& name, ScriptAction action) {
    Actions()[&window][name] = std::move(action);
}

const ScriptAction* FindScriptAction(const CWnd& window, const std::string& name) {
    const auto w = Actions().find(&window);
    if (w == Actions().end()) {
        return nullptr;
    }
    const auto a = w->second.find(name);
    return a == w->second.end() ? nullptr : &a->second;
}

void RemoveScriptActions(const CWnd& window) {
    Actions().erase(&window);
}

} // namespace platform
