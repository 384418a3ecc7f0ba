#include "DialogParent.h"

#include "Native.h"
#include "Wnd.h"

#include <QApplication>

namespace platform {

QWidget* DialogParentFor(CWnd* owner) {
    QWidget* ownerWidget = owner && owner->Native() ? owner->Native()->widget.data() : nullptr;
    QWidget* ownerWindow = ownerWidget ? ownerWidget->window() : nullptr;
    QWidget* active = QApplication::activeWindow();
    if (!ownerWindow) {
        return active;
    }
    for (QWidget* w = active; w; w = w->parentWidget()) {
        if (w == ownerWindow) {
            return active;
        }
    }
    return ownerWindow;
}

} // namespace platform
