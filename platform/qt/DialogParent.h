#pragma once

class CWnd;
class QWidget;

namespace platform {

// The window a system dialog (file, print) opens over: the owner's window, or its companion
// window (the record window) when that is where the user is working.
QWidget* DialogParentFor(CWnd* owner);

} // namespace platform
