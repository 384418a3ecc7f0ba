#include "Wnd.h"

#include "Api.h"
#include "CString.h"
#include "DataExchange.h"
#include "Menu.h"
#include "Native.h"
#include "WinApp.h"

CWnd::CWnd() = default;
CWnd::~CWnd() = default;

platform::NativeWindow& CWnd::AttachNative() {
    if (!m_native) {
        m_native = std::make_unique<platform::NativeWindow>();
    }
    return *m_native;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (RouteMessage(message, wParam, lParam, &result)) {
        return result;
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    w32::Window hwnd = m_native ? m_native->hwnd : nullptr;
    switch (message) {
    case WM_COMMAND:
        // Commands that no window handles reach the application's map.
        if (CWinApp* app = AfxGetApp()) {
            LRESULT result = 0;
            app->RouteMessage(message, wParam, lParam, &result);
            return result;
        }
        return 0;
    case WM_ICONERASEBKGND: {
        // The platform's paint context stands for the system's device context.
        auto* dc = reinterpret_cast<HDC>(wParam);
        if (!hwnd || !dc || !dc->dc) {
            return 0;
        }
        return w32::DefaultProc(hwnd, message, reinterpret_cast<w32::Param>(dc->dc), lParam);
    }
    default:
        return hwnd ? w32::DefaultProc(hwnd, message, static_cast<w32::Param>(wParam), lParam) : 0;
    }
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return dx.Failed() ? FALSE : TRUE;
}

namespace {
w32::Window EditOf(const platform::NativeWindow* native, int id) {
    if (!native || !native->hwnd || !native->dialogTemplate) {
        return nullptr;
    }
    for (const ControlTemplate& c : native->dialogTemplate->controls) {
        if (c.id == id && id != IDC_STATIC && c.kind == ControlKind::Edit) {
            return w32::Child(native->hwnd, id);
        }
    }
    return nullptr;
}
} // namespace

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    if (w32::Window edit = EditOf(m_native.get(), id)) {
        w32::SetText(edit, text ? text : "");
    }
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    const w32::Window edit = EditOf(m_native.get(), id);
    text = edit ? CString(w32::Text(edit).c_str()) : CString();
    return static_cast<int>(text.str().size());
}

void CWnd::GetWindowText(CString& text) const {
    text = m_native && m_native->hwnd ? CString(w32::Text(m_native->hwnd).c_str()) : CString();
}

CMenu* CWnd::GetSystemMenu(BOOL revert) {
    if (revert || !m_native || !m_native->hwnd || !m_native->dialogTemplate ||
        !(m_native->dialogTemplate->style & ds::SysMenu)) {
        return nullptr;
    }
    platform::NativeWindow& n = *m_native;
    if (!n.systemMenuRead) {
        for (const w32::MenuEntry& e : w32::SystemMenuEntries(n.hwnd)) {
            if (e.separator) {
                n.systemMenu.AppendMenu(MF_SEPARATOR);
            } else {
                n.systemMenu.AppendMenu(MF_STRING | (e.grayed ? MF_GRAYED : 0), e.id,
                                        e.text.c_str());
            }
        }
        n.systemMenuRead = true;
        n.systemItemsShown = n.systemMenu.Items().size();
    }
    return &n.systemMenu;
}

HICON CWnd::SetIcon(HICON icon, BOOL big) {
    if (!m_native || !m_native->hwnd) {
        return nullptr;
    }
    HICON& slot = big ? m_native->bigIcon : m_native->smallIcon;
    HICON previous = slot;
    slot = icon;
    w32::IconHandle handle = nullptr;
    if (icon) {
        handle =
            big ? icon->icons.large : (icon->icons.small ? icon->icons.small : icon->icons.large);
    }
    w32::SetWindowIcon(m_native->hwnd, handle, big != FALSE);
    return previous;
}

BOOL CWnd::IsIconic() const {
    return m_native && m_native->hwnd && w32::IsMinimized(m_native->hwnd) ? TRUE : FALSE;
}

void CWnd::GetClientRect(CRect* rect) const {
    if (!rect) {
        return;
    }
    *rect = CRect{};
    if (m_native && m_native->hwnd) {
        w32::ClientSize(m_native->hwnd, rect->right, rect->bottom);
    }
}

void CWnd::OnSysCommand(UINT nID, LPARAM lParam) {
    DefWindowProc(WM_SYSCOMMAND, nID, lParam);
}

void CWnd::OnPaint() {
    DefWindowProc(WM_PAINT, 0, 0);
}
