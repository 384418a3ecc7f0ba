// The quick pick's window: a prompt, a search field and the list of what it finds. Up and Down
// in the field move in the list; Enter chooses, Escape leaves.

#include "Accessibility.h"
#include "Api.h"
#include "Win32.h"

namespace w32 {
namespace {

constexpr int kSearchId = 101;
constexpr int kListId = 102;
constexpr const wchar_t* kOwnProc = L"hvac.quick-pick-proc";

// The search field passes Up, Down, Page Up and Page Down to the list.
LRESULT CALLBACK SearchFieldProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    auto own = reinterpret_cast<WNDPROC>(GetPropW(edit, kOwnProc));
    if (message == WM_KEYDOWN &&
        (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR || wParam == VK_NEXT)) {
        HWND list = GetDlgItem(GetParent(edit), kListId);
        const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
        LRESULT at = SendMessageW(list, LB_GETCURSEL, 0, 0);
        if (count > 0) {
            const LRESULT step = (wParam == VK_UP || wParam == VK_DOWN) ? 1 : 8;
            at = (wParam == VK_UP || wParam == VK_PRIOR) ? at - step : at + step;
            at = at < 0 ? 0 : (at >= count ? count - 1 : at);
            SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
        }
        return 0;
    }
    if (message == WM_NCDESTROY) {
        RemovePropW(edit, kOwnProc);
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
    }
    return CallWindowProcW(own, edit, message, wParam, lParam);
}

class QuickPickRun final : public DialogEvents {
public:
    QuickPickRun(QuickPickHandler& handler, std::string prompt)
        : m_handler(handler), m_prompt(std::move(prompt)) {}

    bool OnInit(Window dialog) override {
        m_dialog = static_cast<HWND>(dialog);
        HWND edit = GetDlgItem(m_dialog, kSearchId);
        // Named as on every backend (before the field's own key handling wraps it).
        SetAccessibleText(GetWindow(m_dialog, GW_CHILD), // the prompt
                          {AccessibleRole::StaticText, m_prompt, "", false});
        SetAccessibleText(edit, {AccessibleRole::Text, m_prompt, "", false});
        SetAccessibleText(GetDlgItem(m_dialog, kListId),
                          {AccessibleRole::List, "找到的按钮", "", false});
        SetPropW(edit, kOwnProc, reinterpret_cast<HANDLE>(GetWindowLongPtrW(edit, GWLP_WNDPROC)));
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SearchFieldProc));
        Narrow();
        m_handler.Opened(dialog);
        return true; // the search field, the first tab stop, has the keyboard
    }

    bool OnMessage(unsigned message, Param wParam, Param, Param&) override {
        if (message != WM_COMMAND) {
            return false; // the close box is the dialog manager's cancel
        }
        const WORD id = LOWORD(static_cast<WPARAM>(wParam));
        const WORD code = HIWORD(static_cast<WPARAM>(wParam));
        if (id == kSearchId && code == EN_CHANGE) {
            Narrow();
        } else if (id == IDOK || (id == kListId && code == LBN_DBLCLK)) {
            const LRESULT at = SendDlgItemMessageW(m_dialog, kListId, LB_GETCURSEL, 0, 0);
            if (at >= 0) {
                EndDialog(m_dialog, at);
            }
        } else if (id == IDCANCEL) {
            EndDialog(m_dialog, -1);
        }
        return true;
    }

    void OnScriptStep(Param token) override { m_handler.StepPosted(m_dialog, token); }

private:
    void Narrow() {
        HWND list = GetDlgItem(m_dialog, kListId);
        SendMessageW(list, WM_SETREDRAW, FALSE, 0);
        SendMessageW(list, LB_RESETCONTENT, 0, 0);
        for (const std::string& name : m_handler.Matches(Text(GetDlgItem(m_dialog, kSearchId)))) {
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(name).c_str()));
        }
        SendMessageW(list, LB_SETCURSEL, SendMessageW(list, LB_GETCOUNT, 0, 0) > 0 ? 0 : -1, 0);
        SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
    }

    QuickPickHandler& m_handler;
    std::string m_prompt;
    HWND m_dialog = nullptr;
};

} // namespace

int RunQuickPick(Window owner, const std::string& title, const std::string& prompt,
                 const std::string& font, int pointSize, QuickPickHandler& handler) {
    DialogForm form{frame::Popup | frame::Caption | frame::SysMenu | frame::ModalFrame,
                    0,
                    0,
                    90,
                    110,
                    font,
                    pointSize,
                    title,
                    {
                        {-1, Item::Text, prompt, 0, 5, 5, 80, 16, mark::NoPrefix},
                        {kSearchId, Item::Edit, "", 0, 5, 22, 80, 12,
                         mark::Border | mark::AutoHScroll | mark::TabStop},
                        {kListId, Item::ListBox, "", 0, 5, 38, 80, 67,
                         mark::Border | mark::VScroll | mark::Notify | mark::NoIntegralHeight},
                    }};
    QuickPickRun run(handler, prompt);
    return static_cast<int>(RunModal(form, owner, run));
}

QuickPickState ReadQuickPick(Window popup) {
    HWND dialog = static_cast<HWND>(popup);
    HWND list = GetDlgItem(dialog, kListId);
    QuickPickState state;
    state.search = Text(GetDlgItem(dialog, kSearchId));
    const int count = ListCount(list);
    for (int i = 0; i < count; ++i) {
        state.choices.push_back(ListItem(list, i));
    }
    const LRESULT at = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (at >= 0) {
        state.current = ListItem(list, static_cast<int>(at));
    }
    return state;
}

Window QuickPickSearchField(Window popup) {
    return GetDlgItem(static_cast<HWND>(popup), kSearchId);
}

std::string FoldedForSearch(std::string_view utf8) {
    std::wstring out;
    for (wchar_t c : Wide(utf8)) {
        if (IsCharAlphaNumericW(c)) {
            out += static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(
                CharLowerW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(c)))));
        }
    }
    return Utf8(out);
}

} // namespace w32
