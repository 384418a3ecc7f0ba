#include "ListBox.h"

#include "Api.h"
#include "Native.h"

namespace {
w32::Window ListOf(const CListBox& box) {
    platform::NativeWindow* native = box.Native();
    return native ? native->hwnd : nullptr;
}
} // namespace

BOOL CListBox::IsAttached() const {
    return ListOf(*this) ? TRUE : FALSE;
}

void CListBox::ResetContent() {
    if (w32::Window list = ListOf(*this)) {
        w32::ListClear(list);
    }
}

int CListBox::AddString(LPCTSTR text) {
    w32::Window list = ListOf(*this);
    return list ? w32::ListAdd(list, text ? text : "") : -1;
}

int CListBox::GetCount() const {
    w32::Window list = ListOf(*this);
    return list ? w32::ListCount(list) : 0;
}

CString CListBox::GetText(int index) const {
    w32::Window list = ListOf(*this);
    if (!list || index < 0 || index >= w32::ListCount(list)) {
        return CString();
    }
    return CString(w32::ListItem(list, index).c_str());
}
