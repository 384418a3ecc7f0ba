#pragma once

// A control as a screen reader on Windows reads it: through Active Accessibility, from the
// object the control's window hands out (AccessibleObjectFromWindow, OBJID_CLIENT).

#include <string>

enum class SystemRole {
    Other,
    PushButton,
    CheckButton,
    RadioButton,
    Grouping,
    StaticText,
    Text,
    List,
    Graphic
};

struct AccessibleView {
    bool found = false; // the window handed out an object
    std::string name;
    std::string description;
    SystemRole role = SystemRole::Other;
    long roleCode = 0; // ROLE_SYSTEM_*
    bool unavailable = false, readOnly = false, focusable = false;
    std::string value;
};

AccessibleView ReadAccessible(void* window);
