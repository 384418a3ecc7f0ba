#pragma once

#include "CString.h"
#include "Wnd.h"

// A list box control, attached to its control by the first data exchange.
class CListBox : public CWnd {
public:
    void ResetContent();
    int AddString(LPCTSTR text); // index of the new item, or -1 when not attached
    int GetCount() const;
    CString GetText(int index) const;
    BOOL IsAttached() const;
};
