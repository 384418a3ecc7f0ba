#pragma once

#include "WinTypes.h"

namespace platform {

// The items a dialog's system menu starts with, before the program appends its own, on every
// backend alike: those of a modal dialog that can be minimised, in the system's Chinese.
struct SystemMenuItem {
    UINT id; // 0: a separator
    const char* text;
};
inline constexpr SystemMenuItem kSystemMenuItems[] = {
    {SC_RESTORE, "还原(&R)"},       {SC_MOVE, "移动(&M)"}, {SC_MINIMIZE, "最小化(&N)"}, {0, ""},
    {SC_CLOSE, "关闭(&C)\tAlt+F4"},
};

} // namespace platform
