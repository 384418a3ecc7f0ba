#pragma once

// The Qt side of the platform's handles. Only the platform's own sources include this.

#include "DialogTemplate.h"
#include "Menu.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace platform {

// The programs' texts are UTF-8; a missing text is empty.
inline QString Utf8Text(const char* utf8) {
    return QString::fromUtf8(utf8 ? utf8 : "");
}

class DialogWindow;
struct IconData;

struct NativeWindow {
    QPointer<QWidget> widget; // a dialog window or one of its controls
    DialogWindow* dialog = nullptr;
    unsigned style = 0; // the control's template style marks
    IconData* bigIcon = nullptr;
    IconData* smallIcon = nullptr;
};

struct IconData {
    QIcon icon;    // every image of the ICO
    QPixmap image; // the image drawn by DrawIcon: the 32 x 32 one with the most colours
};

struct PaintContext {
    QPainter* painter = nullptr; // nullptr when the window is not painting
    QWidget* widget = nullptr;
};

} // namespace platform
