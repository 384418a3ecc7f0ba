#pragma once

#include <vector>

// What a screen reader announces for each control of a program's main dialog, the same on every
// backend: each backend's test maps the roles onto its own toolkit's or system's.

enum class ExpectedRole {
    Button,
    CheckBox,
    RadioButton,
    Grouping,
    StaticText,
    EditableText,
    List,
    Graphic
};

struct ExpectedControl {
    int id; // -1 for the texts and group boxes
    ExpectedRole role;
    const char* name;
    const char* group = nullptr; // the group box named with it (a labelled-by relation)
    bool result = false; // a result field: not focusable; a read-only value where it is text
    const char* description = nullptr; // a field's unit; radio buttons tell the quick pick's key
};

// Every control of the program's main dialog, in template order.
extern const std::vector<ExpectedControl> kExpectedControls;
// The About box's controls, in template order.
extern const std::vector<ExpectedControl> kExpectedAboutControls;
