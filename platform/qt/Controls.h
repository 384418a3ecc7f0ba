#pragma once

#include "DialogTemplate.h"

#include <QString>

class QWidget;

namespace platform {

// '&' marks a mnemonic in a caption; "&&" is a literal '&'.
QString WithoutMnemonic(const QString& caption);
// A disabled edit field or list box: where the dialog shows a result.
bool IsResultField(const ControlTemplate& c);
// The widget for one template control, with the look its kind and style marks give it.
QWidget* CreateControlWidget(const ControlTemplate& c, QWidget* parent);

} // namespace platform
