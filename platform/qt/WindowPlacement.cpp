#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

constexpr int kGapToDialog = 8;      // px between the dialog and the window beside it
constexpr int kMinWidthBeside = 420; // narrower than this, the window may cover the dialog

} // namespace

// Beside the dialog, on the side with room (the right one first), narrowed to the wider side
// if need be; where even that does not fit, it covers the dialog's edge at the screen's edge.
// Its frame is taken to be the dialog's: the window system draws both alike, and it tells a
// window's frame only once the window is on the screen.
void PlaceBesideDialog(QWidget& window, const QWidget& owner) {
    const QWidget* dialog = owner.window();
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QRect dialogFrame = dialog->frameGeometry();
    const QMargins frame(dialog->geometry().left() - dialogFrame.left(),
                         dialog->geometry().top() - dialogFrame.top(),
                         dialogFrame.right() - dialog->geometry().right(),
                         dialogFrame.bottom() - dialog->geometry().bottom());
    const int frameX = frame.left() + frame.right();
    const int frameY = frame.top() + frame.bottom();

    const int rightRoom = room.right() - dialogFrame.right() - kGapToDialog;
    const int leftRoom = dialogFrame.left() - room.left() - kGapToDialog;
    int width = window.width() + frameX; // all with the frame from here on
    const bool right = rightRoom >= width || rightRoom >= leftRoom;
    const int side = right ? rightRoom : leftRoom;
    if (side < width && side >= kMinWidthBeside) {
        width = side;
    }
    int x;
    if (side >= width) {
        x = right ? dialogFrame.right() + 1 + kGapToDialog
                  : dialogFrame.left() - kGapToDialog - width;
    } else {
        x = right ? room.right() + 1 - width : room.left();
    }
    const int height = window.height() + frameY;
    const int y =
        std::clamp(dialogFrame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - height));
    window.setGeometry(std::max(x, room.left()) + frame.left(), y + frame.top(), width - frameX,
                       height - frameY);
}

} // namespace platform
