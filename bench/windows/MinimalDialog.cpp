// The floor for the start-up benchmark on Windows: the least a Win32 program does to show a
// dialog of a given size in dialog units, from an in-memory template with the 9-point "宋体"
// font as the programs' own, built with the same toolchain and flags.
//   minimal-dialog.exe CX CY [TEXT]
// With TEXT, the dialog shows it in one static control: the floor of a dialog with any text.
// With HVAC_STARTUP_PROBE set, the first paint writes "visible" to standard output.

#define UNICODE
#define NOMINMAX
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Put(std::vector<WORD>& t, const std::wstring& text) {
    t.insert(t.end(), text.begin(), text.end());
    t.push_back(0);
}

INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    static bool reported = false;
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_PAINT:
        if (!reported) {
            reported = true;
            if (std::getenv("HVAC_STARTUP_PROBE")) {
                std::fputs("visible\n", stdout);
                std::fflush(stdout);
            }
        }
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(hwnd, IDCANCEL);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

int main(int argc, char** argv) {
    const short cx = static_cast<short>(argc > 2 ? std::atoi(argv[1]) : 322);
    const short cy = static_cast<short>(argc > 2 ? std::atoi(argv[2]) : 201);
    std::wstring text;
    if (argc > 3) {
        const int n = MultiByteToWideChar(CP_UTF8, 0, argv[3], -1, nullptr, 0);
        text.resize(static_cast<std::size_t>(n));
        MultiByteToWideChar(CP_UTF8, 0, argv[3], -1, text.data(), n);
        text.resize(text.size() - 1);
    }
    std::vector<WORD> t;
    const DWORD style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_VISIBLE |
                        WS_CAPTION | WS_SYSMENU;
    t.push_back(LOWORD(style));
    t.push_back(HIWORD(style));
    t.push_back(0);
    t.push_back(0);
    t.push_back(text.empty() ? 0 : 1);
    for (short v : {short(0), short(0), cx, cy}) {
        t.push_back(static_cast<WORD>(v));
    }
    t.push_back(0);
    t.push_back(0);
    Put(t, L"Minimal");
    t.push_back(9);
    Put(t, L"\u5B8B\u4F53"); // 宋体
    if (!text.empty()) {
        if (t.size() % 2) {
            t.push_back(0);
        }
        const DWORD itemStyle = WS_CHILD | WS_VISIBLE | SS_LEFT;
        t.push_back(LOWORD(itemStyle));
        t.push_back(HIWORD(itemStyle));
        t.push_back(0);
        t.push_back(0);
        for (short v : {short(7), short(7), short(120), short(8)}) {
            t.push_back(static_cast<WORD>(v));
        }
        t.push_back(0xFFFF); // IDC_STATIC
        t.push_back(0xFFFF);
        t.push_back(0x0082); // static
        Put(t, text);
        t.push_back(0);
    }
    return static_cast<int>(DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), nullptr, Proc, 0));
}
