#pragma once

#include "DialogWindow.h"

namespace platform {

// The dialog's keys beyond Tab, Enter, Escape and Alt+Space:
// - the arrow keys move the focus within the focused control's group (the controls from one
//   group mark to the next), round within it, as the original platform's dialog manager does;
//   an automatic radio button so reached is clicked. Edit fields and lists keep their arrows.
// - Shift+F10 asks the focused control for its context menu, as the Menu key does (the window
//   system turns that key into the request); a control without a menu of its own leaves it to
//   the dialog, which opens the system menu.
// - Ctrl+F opens the quick pick over the radio buttons that Tab does not reach.
void InstallDialogKeys(DialogWindow& window);

// The request the Menu key makes: a context menu for `target` from the keyboard.
void RequestContextMenu(QWidget* target);

} // namespace platform
