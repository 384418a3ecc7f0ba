#pragma once

class QWidget;

namespace platform {

// Moves a companion window beside the dialog it belongs to (see the definition for where).
void PlaceBesideDialog(QWidget& window, const QWidget& owner);

} // namespace platform
