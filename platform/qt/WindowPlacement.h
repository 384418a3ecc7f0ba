#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Moves a companion window beside the dialog it belongs to (see the definition for where).
void PlaceBesideDialog(QWidget& window, const QWidget& owner);

// Where a companion window of the wanted size, and at least the least, goes for a dialog on a
// screen whose room for windows is `room`; every size and rectangle with the windows' frames.
// The result always lies inside the room.
QRect PlaceBeside(const QRect& room, const QRect& dialogFrame, QSize wanted, QSize least);

} // namespace platform
