#include "PaintDC.h"

#include "DialogWindow.h"
#include "Native.h"
#include "Wnd.h"

CPaintDC::CPaintDC(CWnd* window) : m_context(std::make_unique<platform::PaintContext>()) {
    platform::NativeWindow* native = window ? window->Native() : nullptr;
    // Drawing is possible only while the window handles its paint request.
    if (native && native->dialog && native->dialog->CurrentPaintEvent()) {
        m_context->widget = native->dialog;
        m_context->painter = new QPainter(native->dialog);
    }
}

CPaintDC::~CPaintDC() {
    delete m_context->painter;
}

BOOL CPaintDC::DrawIcon(int x, int y, HICON icon) {
    if (!icon || !m_context->painter) {
        return FALSE;
    }
    m_context->painter->drawPixmap(x, y, icon->image);
    return TRUE;
}
