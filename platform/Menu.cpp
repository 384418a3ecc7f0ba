#include "Menu.h"

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCTSTR text) {
    if (flags & MF_SEPARATOR) {
        m_items.push_back({MF_SEPARATOR, 0, CString()});
    } else {
        m_items.push_back({flags, static_cast<UINT>(id), CString(text)});
    }
    return TRUE;
}

UINT CMenu::GetMenuItemID(int position) const {
    if (position < 0 || position >= GetMenuItemCount()) {
        return static_cast<UINT>(-1);
    }
    return m_items[position].id;
}

CString CMenu::GetMenuString(int position) const {
    if (position < 0 || position >= GetMenuItemCount()) {
        return CString();
    }
    return m_items[position].text;
}
