#pragma once

#include "WinTypes.h"

#include <memory>

class CWnd;

// A paint context for a window, valid while the window handles its paint request.
class CPaintDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC GetSafeHdc() const { return m_context.get(); }
    BOOL DrawIcon(int x, int y, HICON icon);

private:
    std::unique_ptr<platform::PaintContext> m_context;
};
