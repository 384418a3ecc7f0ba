#include "ToolTip.h"

#include "Api.h"
#include "Native.h"
#include "Wnd.h"

namespace platform {

bool SetToolTip(CWnd& dialog, int controlId, ToolTipSource source) {
    NativeWindow* native = dialog.Native();
    if (!native || !native->hwnd || !native->dialogTemplate || controlId == IDC_STATIC) {
        return false;
    }
    for (const ControlTemplate& c : native->dialogTemplate->controls) {
        if (c.id != controlId) {
            continue;
        }
        native->tips[controlId] = source;
        // The system's tooltip asks for the text through this dialog's record of it, so that a
        // later call replaces it there too.
        w32::SetControlTip(native->hwnd, w32::Child(native->hwnd, controlId),
                           c.kind == ControlKind::ListBox, [native, controlId](int item) {
                               auto it = native->tips.find(controlId);
                               return it == native->tips.end() ? std::string() : it->second(item);
                           });
        return true;
    }
    return false;
}

std::string ToolTipText(CWnd& dialog, int controlId, int item) {
    NativeWindow* native = dialog.Native();
    if (!native) {
        return {};
    }
    auto it = native->tips.find(controlId);
    return it == native->tips.end() ? std::string() : it->second(item);
}

} // namespace platform
