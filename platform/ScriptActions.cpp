#include "ScriptActions.h"

#include <map>

namespace platform {
namespace {
struct Entry {
    ScriptAction action;
    std::function<bool()> available; // empty: always
};

std::map<const CWnd*, std::map<std::string, Entry>>& Actions() {
    static std::map<const CWnd*, std::map<std::string, Entry>> actions;
    return actions;
}
} // namespace

void AddScriptAction(const CWnd& window, const std::string& name, ScriptAction action) {
    Actions()[&window][name] = {std::move(action), {}};
}

void AddScriptAction(const CWnd& window, const std::string& name, ScriptAction action,
                     std::function<bool()> available) {
    Actions()[&window][name] = {std::move(action), std::move(available)};
}

const ScriptAction* FindScriptAction(const CWnd& window, const std::string& name) {
    const auto w = Actions().find(&window);
    if (w == Actions().end()) {
        return nullptr;
    }
    const auto a = w->second.find(name);
    if (a == w->second.end() || (a->second.available && !a->second.available())) {
        return nullptr;
    }
    return &a->second.action;
}

void RemoveScriptActions(const CWnd& window) {
    Actions().erase(&window);
}

} // namespace platform
