#pragma once

#include <QAccessible>

#include <vector>

// What a screen reader announces for one control of a program's main dialog.
struct ExpectedControl {
    int id; // -1 for the texts and group boxes
    QAccessible::Role role;
    const char* name;
    const char* group = nullptr; // the group box named with it (a labelled-by relation)
    bool result = false; // a result field: not focusable; a read-only value where it is text
};

// Every control of the program's main dialog, in template order.
extern const std::vector<ExpectedControl> kExpectedControls;
