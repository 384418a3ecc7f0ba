#include "PaintDC.h"

#include "Api.h"
#include "Native.h"
#include "Wnd.h"

CPaintDC::CPaintDC(CWnd* window) : m_context(std::make_unique<platform::PaintContext>()) {
    platform::NativeWindow* native = window ? window->Native() : nullptr;
    // Drawing is possible only while the window handles its paint request.
    if (native && native->hwnd && native->painting) {
        m_context->hwnd = native->hwnd;
        m_context->session = w32::BeginPaint(native->hwnd, m_context->dc);
    }
}

CPaintDC::~CPaintDC() {
    w32::EndPaint(m_context->session);
}

BOOL CPaintDC::DrawIcon(int x, int y, HICON icon) {
    if (!icon || !m_context->dc) {
        return FALSE;
    }
    return w32::DrawIcon(m_context->dc, x, y, icon->icons.large) ? TRUE : FALSE;
}
