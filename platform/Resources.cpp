#include "Resources.h"

namespace platform {
namespace {
const ResourceTable* g_override = nullptr;
}

const ResourceTable& ActiveResources() {
    return g_override ? *g_override : ModuleResources();
}
void OverrideResources(const ResourceTable* table) {
    g_override = table;
}

const DialogTemplate* FindDialogTemplate(UINT id) {
    for (const DialogTemplate* t : ActiveResources().dialogs) {
        if (t->id == id) {
            return t;
        }
    }
    return nullptr;
}

const char* FindString(UINT id) {
    for (const StringResource& s : ActiveResources().strings) {
        if (s.id == id) {
            return s.text;
        }
    }
    return nullptr;
}

const IconResource* FindIcon(UINT id) {
    for (const IconResource& icon : ActiveResources().icons) {
        if (icon.id == id) {
            return &icon;
        }
    }
    return nullptr;
}

const char* FindAccessibleName(UINT dialog, int control) {
    for (const AccessibleNameResource& n : ActiveResources().accessibleNames) {
        if (n.dialog == dialog && n.control == control) {
            return n.name;
        }
    }
    return nullptr;
}

} // namespace platform
