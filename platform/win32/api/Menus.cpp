// Popup menus: the system menu where a context menu is asked for, and what a menu open on this
// thread shows.

#include "Api.h"
#include "Win32.h"

namespace w32 {
namespace {

HWND H(Window w) {
    return static_cast<HWND>(w);
}

// The items' states for the window's state; the system then greys what the window's frame
// lacks (Minimise without a minimise box), as it does when the menu opens from the caption.
void UpdateSystemMenu(HWND window, HMENU menu) {
    const bool minimized = IsIconic(window) != FALSE;
    const bool maximized = IsZoomed(window) != FALSE;
    auto enable = [menu](UINT command, bool enabled) {
        EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    };
    enable(SC_RESTORE, minimized || maximized);
    enable(SC_MOVE, !minimized);
    enable(SC_MINIMIZE, !minimized);
}

std::string ItemText(HMENU menu, int index, bool& separator, bool& highlighted) {
    wchar_t text[256] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 255;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(index), TRUE, &info)) {
        separator = true;
        highlighted = false;
        return {};
    }
    separator = (info.fType & MFT_SEPARATOR) != 0;
    highlighted = (info.fState & MFS_HILITE) != 0;
    return separator ? std::string() : Utf8(text);
}

BOOL CALLBACK FindMenuWindow(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    if (IsWindowVisible(window) && GetClassNameW(window, name, 16) &&
        lstrcmpW(name, L"#32768") == 0) {
        *reinterpret_cast<HWND*>(found) = window; // the last one listed: the menu opened last
    }
    return TRUE;
}

HMENU MenuOf(Window menuWindow) {
    constexpr UINT kGetMenu = 0x01E1; // MN_GETHMENU
    return reinterpret_cast<HMENU>(SendMessageW(H(menuWindow), kGetMenu, 0, 0));
}

} // namespace

ContextRequest ContextMenuAt(Window control, Param lParam) {
    const auto point = static_cast<DWORD>(lParam);
    if (point != 0xFFFFFFFF) {
        return {false, static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    }
    // A key asked for it: it opens at the middle of the control that has the keyboard.
    RECT r{};
    GetWindowRect(H(control), &r);
    return {true, static_cast<int>((r.left + r.right) / 2),
            static_cast<int>((r.top + r.bottom) / 2)};
}

void TrackSystemMenu(Window window, int x, int y) {
    HWND hwnd = H(window);
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    if (!menu) {
        return;
    }
    UpdateSystemMenu(hwnd, menu);
    const UINT align = GetSystemMetrics(SM_MENUDROPALIGNMENT) ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
    const UINT command = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | align, x, y, 0, hwnd, nullptr));
    // Carried out before the menu's caller goes on, as a choice in the caption's menu is.
    if (command) {
        SendMessageW(hwnd, WM_SYSCOMMAND, command, 0);
    }
}

Window OpenMenuWindow() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindMenuWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

MenuView ReadMenu(Window menuWindow) {
    MenuView view;
    HMENU menu = MenuOf(menuWindow);
    const int count = menu ? GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        bool separator = false, highlighted = false;
        std::string text = ItemText(menu, i, separator, highlighted);
        if (highlighted) {
            view.current = text.substr(0, text.find('\t'));
        }
        view.items.push_back(std::move(text));
    }
    return view;
}

void CloseMenus() {
    EndMenu();
}

bool InSystemLoop() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetCurrentThreadId(), &info) &&
           (info.flags & (GUI_INMENUMODE | GUI_INMOVESIZE | GUI_POPUPMENUMODE)) != 0;
}

} // namespace w32
