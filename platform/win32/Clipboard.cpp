#include "Clipboard.h"

#include "Api.h"

namespace platform {
void SetClipboardText(const std::string& text) {
    w32::SetClipboardUtf8(text);
}
} // namespace platform
