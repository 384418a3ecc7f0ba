#pragma once

#include "CString.h"
#include "WinTypes.h"

#include <vector>

// A menu as a list of items; the system menu of a dialog is one of these, shown by the
// platform when the user opens it.
class CMenu {
public:
    struct Item {
        UINT flags; // MF_STRING, MF_SEPARATOR, MF_GRAYED
        UINT id;
        CString text;
    };

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr);
    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    UINT GetMenuItemID(int position) const; // 0 for a separator, -1 when out of range
    CString GetMenuString(int position) const;
    const std::vector<Item>& Items() const { return m_items; }

private:
    std::vector<Item> m_items;
};
