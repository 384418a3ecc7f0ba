#include "Wnd.h"

#include "CString.h"
#include "DataExchange.h"
#include "Dialog.h"
#include "DialogWindow.h"
#include "Menu.h"
#include "Native.h"
#include "WinApp.h"

#include <QLineEdit>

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
    platform::DialogWindow* window = m_native ? m_native->dialog : nullptr;
    switch (message) {
    case WM_SYSCOMMAND:
        if (window) {
            window->DefaultSystemCommand(static_cast<unsigned>(wParam));
        }
        return 0;
    case WM_ICONERASEBKGND:
        if (auto* dc = reinterpret_cast<HDC>(wParam); dc && dc->painter && dc->widget) {
            dc->painter->fillRect(dc->widget->rect(), dc->widget->palette().window());
        }
        return 1;
    case WM_COMMAND:
        // Commands that no window handles reach the application's map.
        if (CWinApp* app = AfxGetApp()) {
            LRESULT result = 0;
            app->RouteMessage(message, wParam, lParam, &result);
            return result;
        }
        return 0;
    default:
        return 0; // painting: the toolkit has drawn the window and its controls already
    }
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return dx.Failed() ? FALSE : TRUE;
}

namespace {
QLineEdit* EditOf(const platform::NativeWindow* native, int id) {
    const platform::ControlInfo* info =
        native && native->dialog ? native->dialog->Control(id) : nullptr;
    return info ? qobject_cast<QLineEdit*>(info->widget) : nullptr;
}
} // namespace

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    if (QLineEdit* edit = EditOf(m_native.get(), id)) {
        edit->setText(platform::Utf8Text(text));
    }
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    const QLineEdit* edit = EditOf(m_native.get(), id);
    text = edit ? CString(edit->text().toStdString().c_str()) : CString();
    return static_cast<int>(text.str().size());
}

void CWnd::GetWindowText(CString& text) const {
    text = m_native && m_native->widget
               ? CString(m_native->widget->windowTitle().toStdString().c_str())
               : CString();
}

CMenu* CWnd::GetSystemMenu(BOOL revert) {
    if (revert || !m_native || !m_native->dialog ||
        !(m_native->dialog->Template().style & ds::SysMenu)) {
        return nullptr;
    }
    return &m_native->dialog->SystemMenu();
}

HICON CWnd::SetIcon(HICON icon, BOOL big) {
    if (!m_native || !m_native->widget) {
        return nullptr;
    }
    QWidget* w = m_native->widget;
    HICON previous = big ? m_native->bigIcon : m_native->smallIcon;
    (big ? m_native->bigIcon : m_native->smallIcon) = icon;
    // The window icon carries every image: the toolkit picks the size for title and task bar.
    QIcon combined;
    for (HICON h : {m_native->bigIcon, m_native->smallIcon}) {
        if (h) {
            for (const QSize& size : h->icon.availableSizes()) {
                combined.addPixmap(h->icon.pixmap(size));
            }
        }
    }
    w->setWindowIcon(combined);
    return previous;
}

BOOL CWnd::IsIconic() const {
    return m_native && m_native->widget && m_native->widget->isMinimized() ? TRUE : FALSE;
}

void CWnd::GetClientRect(CRect* rect) const {
    if (!rect) {
        return;
    }
    *rect = CRect{};
    if (m_native && m_native->widget) {
        rect->right = m_native->widget->width();
        rect->bottom = m_native->widget->height();
    }
}

void CWnd::OnSysCommand(UINT nID, LPARAM lParam) {
    DefWindowProc(WM_SYSCOMMAND, nID, lParam);
}

void CWnd::OnPaint() {
    DefWindowProc(WM_PAINT, 0, 0);
}
