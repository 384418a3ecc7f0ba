#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

constexpr int kGapToDialog = 8;      // px between the dialog and the window beside it
constexpr int kMinWidthBeside = 360; // narrower than this, the window goes below or above
constexpr int kMinHeightBelow = 240; // lower than this, it covers the dialog's edge instead

} // namespace

// Beside the dialog, top-aligned with it, on the side with room (the right one first); else
// narrowed to the wider side, down to what the window can be; else below or above the dialog,
// where there is more room, if the window can be low enough for it; else over the dialog's
// edge at the screen's edge on the wider side. Never larger than the screen's room, never past
// its edges.
QRect PlaceBeside(const QRect& room, const QRect& dialogFrame, QSize wanted, QSize least) {
    wanted = wanted.boundedTo(room.size()).expandedTo(QSize(1, 1));
    least = least.boundedTo(wanted);
    const auto topAligned = [&](int x, int width) {
        const int y =
            std::clamp(dialogFrame.top(), room.top(), room.bottom() + 1 - wanted.height());
        return QRect(std::clamp(x, room.left(), room.right() + 1 - width), y, width,
                     wanted.height());
    };
    const int rightRoom = room.right() - dialogFrame.right() - kGapToDialog;
    const int leftRoom = dialogFrame.left() - room.left() - kGapToDialog;
    const int right = dialogFrame.right() + 1 + kGapToDialog; // x of a window on the right
    if (rightRoom >= wanted.width()) {
        return topAligned(right, wanted.width());
    }
    if (leftRoom >= wanted.width()) {
        return topAligned(dialogFrame.left() - kGapToDialog - wanted.width(), wanted.width());
    }
    const bool onRight = rightRoom >= leftRoom;
    if (const int side = onRight ? rightRoom : leftRoom;
        side >= std::max(kMinWidthBeside, least.width())) {
        return topAligned(onRight ? right : dialogFrame.left() - kGapToDialog - side, side);
    }

    const int belowRoom = room.bottom() - dialogFrame.bottom() - kGapToDialog;
    const int aboveRoom = dialogFrame.top() - room.top() - kGapToDialog;
    const bool below = belowRoom >= aboveRoom;
    if (const int side = below ? belowRoom : aboveRoom;
        side >= std::max(kMinHeightBelow, least.height())) {
        const int height = std::min(wanted.height(), side);
        const int x =
            std::clamp(dialogFrame.left(), room.left(), room.right() + 1 - wanted.width());
        const int y = below ? dialogFrame.bottom() + 1 + kGapToDialog
                            : dialogFrame.top() - kGapToDialog - height;
        return QRect(x, y, wanted.width(), height);
    }
    return topAligned(onRight ? room.right() + 1 - wanted.width() : room.left(), wanted.width());
}

// The window's frame is taken to be the dialog's: the window system draws both alike, and it
// tells a window's frame only once the window is on the screen.
void PlaceBesideDialog(QWidget& window, const QWidget& owner) {
    const QWidget* dialog = owner.window();
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect dialogFrame = dialog->frameGeometry();
    const QMargins frame(dialog->geometry().left() - dialogFrame.left(),
                         dialog->geometry().top() - dialogFrame.top(),
                         dialogFrame.right() - dialog->geometry().right(),
                         dialogFrame.bottom() - dialog->geometry().bottom());
    const QSize frames(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize()) + frames;
    const QRect placed =
        PlaceBeside(screen->availableGeometry(), dialogFrame, window.size() + frames, least);
    window.setGeometry(placed.marginsRemoved(frame));
}

} // namespace platform
