#pragma once

// The Windows side of the platform's handles. Only the backend's own sources include this.

#include "Api.h"
#include "DialogTemplate.h"
#include "Menu.h"

#include <cstddef>
#include <map>

namespace platform {

struct IconData;

struct NativeWindow {
    w32::Window hwnd = nullptr;                     // a dialog or one of its controls
    const DialogTemplate* dialogTemplate = nullptr; // a running dialog's template
    unsigned style = 0;                             // a control's template style marks
    IconData* bigIcon = nullptr;
    IconData* smallIcon = nullptr;
    bool painting = false; // while the dialog handles WM_PAINT

    // The system menu as the program sees it; items it appends reach the real menu once the
    // initialisation returns.
    CMenu systemMenu;
    bool systemMenuRead = false;
    std::size_t systemItemsShown = 0;

    // Edit fields whose one undo step has been taken, so that the next is a redo; by id.
    std::map<int, bool> editUndone;
    bool undoing = false; // while the platform itself undoes or redoes

    std::map<int, w32::TipSource> tips; // the tooltips' texts, by control id
};

struct IconData {
    w32::IconPair icons;
};

struct PaintContext {
    w32::Window hwnd = nullptr;
    w32::Dc dc = nullptr;
    w32::PaintSession* session = nullptr;
};

} // namespace platform
