#include "ScriptDriver.h"

#include "Api.h"
#include "Dialog.h"
#include "DialogTemplate.h"
#include "Native.h"
#include "Resources.h"
#include "ScriptActions.h"
#include "ToolTip.h"
#include "WinTypes.h"

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <ostream>

namespace platform {
namespace {

// A control id or system command: decimal or 0x-prefixed hexadecimal, nothing else.
bool ParseNumber(const std::string& word, long& value) {
    if (word.empty()) {
        return false;
    }
    const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    const char* begin = word.c_str() + (hex ? 2 : 0);
    char* end = nullptr;
    value = std::strtol(begin, &end, hex ? 16 : 10);
    return end && *end == '\0' && end != begin && value >= 0 && value <= 0xFFFF;
}

struct KeyName {
    const char* name;
    unsigned key;
    unsigned modifiers;
};
// clang-format off
const KeyName kKeys[] = {
    {"Enter", w32::key::Enter, 0},
    {"Escape", w32::key::Escape, 0},
    {"Tab", w32::key::Tab, 0},
    {"Shift+Tab", w32::key::Tab, w32::kShift},
    {"Space", w32::key::Space, 0},
    {"Ctrl+Z", 'Z', w32::kControl},
    {"Ctrl+Y", 'Y', w32::kControl},
    {"Ctrl+Shift+Z", 'Z', w32::kControl | w32::kShift},
    {"Ctrl+R", 'R', w32::kControl},
    {"F1", w32::key::F1, 0},
    {"Up", w32::key::Up, 0},
    {"Down", w32::key::Down, 0},
    {"Left", w32::key::Left, 0},
    {"Right", w32::key::Right, 0},
    {"Ctrl+F", 'F', w32::kControl},
    {"Shift+F10", w32::key::F10, w32::kShift},
    {"Menu", w32::key::Apps, 0},
};
// clang-format on

const KeyName* FindKey(const std::string& name) {
    for (const KeyName& k : kKeys) {
        if (name == k.name) {
            return &k;
        }
    }
    // A letter or digit key alone, as a menu's mnemonic is pressed: its virtual-key code is its
    // ASCII code.
    static KeyName plain{"", 0, 0};
    if (name.size() == 1 &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
        plain.key = static_cast<unsigned char>(name[0]);
        return &plain;
    }
    return nullptr;
}

// A text on one output line: a line break written as the two characters \n.
std::string Escaped(const std::string& text) {
    std::string shown;
    for (char c : text) {
        if (c == '\n') {
            shown += "\\n";
        } else {
            shown += c;
        }
    }
    return shown;
}

// A text this long is pasted, as a person would, rather than typed key by key.
constexpr std::size_t kPasteAbove = 256;

w32::Window WindowOf(CDialog& dialog) {
    return dialog.Native() ? dialog.Native()->hwnd : nullptr;
}

const ControlTemplate* ControlById(const DialogTemplate& tmpl, long id) {
    if (id == static_cast<WORD>(IDC_STATIC)) {
        return nullptr;
    }
    for (const ControlTemplate& c : tmpl.controls) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

// Types as a person would: every character as the keyboard (or, beyond ASCII, an input method)
// delivers it to the field. Control characters have no key that types them: they type nothing,
// as on the other platforms.
void Type(w32::Window edit, const std::string& utf8) {
    const std::wstring text = w32::Wide(utf8);
    if (text.size() > kPasteAbove) {
        w32::PostPaste(edit, utf8);
        return;
    }
    for (const wchar_t c : text) {
        if (c < 0x20 || c == 0x7F) {
            continue;
        }
        w32::PostChar(edit, static_cast<char16_t>(c));
    }
}

// A menu's items on one line: a separator as an empty item, a tab written as \t.
std::string MenuItems(const w32::MenuView& view) {
    std::string line;
    for (std::size_t i = 0; i < view.items.size(); ++i) {
        line += i ? "|" : "";
        for (char c : Escaped(view.items[i])) {
            line += c == '\t' ? std::string("\\t") : std::string(1, c);
        }
    }
    return line;
}

// Where a key goes: the focused control when it is the window's, else the window itself.
w32::Window FocusWithin(w32::Window window) {
    const w32::Window focus = w32::FocusedWindow();
    return w32::IsChildOf(window, focus) ? focus : window;
}

} // namespace

ScriptDriver::ScriptDriver(std::istream& in, std::ostream& out, std::ostream& err)
    : m_in(in), m_out(out), m_err(err) {}

void ScriptDriver::DialogOpened(CDialog& dialog) {
    m_anyOpened = true;
    const w32::Window window = WindowOf(dialog);
    m_open.push_back({&dialog, window ? w32::Text(window) : std::string()});
    if (m_open.size() > 1) {
        m_out << "open=" << m_open.back().title << std::endl;
    }
    PostStep();
}

void ScriptDriver::DialogEnded(CDialog& dialog) {
    auto it = std::find_if(m_open.begin(), m_open.end(),
                           [&](const Open& o) { return o.dialog == &dialog; });
    if (it == m_open.end()) {
        return;
    }
    if (!m_endOfInput) {
        m_out << "end=" << it->title << std::endl;
    }
    m_open.erase(it);
    if (!m_open.empty()) {
        PostStep(); // the dialog below goes on
    }
}

void ScriptDriver::MessageShown(const std::string& text) {
    m_out << "message=" << Escaped(text) << std::endl;
}

void ScriptDriver::WindowShown(const std::string& title) {
    m_out << "window=" << title << std::endl;
}

void ScriptDriver::PostStep() {
    if (m_popup) {
        w32::PostScriptStep(m_popup, ++m_token);
        return;
    }
    if (!m_open.empty()) {
        if (w32::Window window = WindowOf(*m_open.back().dialog)) {
            w32::PostScriptStep(window, ++m_token);
        }
    }
}

void ScriptDriver::StepPosted(CDialog& dialog, long long token) {
    if (token != m_token || m_open.empty() || m_open.back().dialog != &dialog ||
        !dialog.IsRunning()) {
        return; // a step left over from before another dialog opened or closed
    }
    const DialogTemplate* tmpl = FindDialogTemplate(dialog.TemplateId());
    if (!tmpl) {
        return;
    }
    std::string line;
    if (FollowMenu()) {
        if (!NextAction(line)) {
            w32::CloseMenus(); // the input ended: the menu and the dialog close quietly
            dialog.EndDialog(IDCANCEL);
            return;
        }
        PerformInMenu(WindowOf(dialog), line);
        PostStep();
        return;
    }
    if (!NextAction(line)) {
        // Input ended with the dialog open: it closes quietly, and a loop of the system's that a
        // command started (moving the window, the menu bar) is left as Escape leaves it.
        if (w32::InSystemLoop()) {
            w32::PostKey(WindowOf(dialog), WindowOf(dialog), w32::key::Escape, 0);
        }
        dialog.EndDialog(IDCANCEL);
        return;
    }
    Perform(dialog, *tmpl, line);
    if (dialog.IsRunning() && !m_open.empty() && m_open.back().dialog == &dialog) {
        PostStep();
    }
}

bool ScriptDriver::NextAction(std::string& line) {
    while (!m_endOfInput) {
        if (!std::getline(m_in, line)) {
            m_endOfInput = true;
            break;
        }
        ++m_lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') {
            continue;
        }
        return true;
    }
    return false;
}

void ScriptDriver::PopupOpened(void* popup, const std::string& title) {
    m_popup = popup;
    m_popupTitle = title;
    m_out << "open=" << title << std::endl;
    PostStep();
}

void ScriptDriver::PopupStep(void* popup, long long token) {
    if (popup != m_popup || token != m_token) {
        return;
    }
    std::string line;
    if (FollowMenu()) { // the search field's own menu
        if (!NextAction(line)) {
            w32::CloseMenus();
            w32::EndModal(popup, -1);
            return;
        }
        PerformInMenu(popup, line);
        PostStep();
        return;
    }
    if (!NextAction(line)) {
        w32::EndModal(popup, -1); // the input ended: leave it as Escape would
        return;
    }
    PerformInPopup(line);
    if (m_popup == popup) {
        PostStep();
    }
}

void ScriptDriver::PopupEnded() {
    if (!m_endOfInput) {
        m_out << "end=" << m_popupTitle << std::endl;
    }
    m_popup = nullptr;
    PostStep(); // the dialog beneath goes on
}

void ScriptDriver::PerformInPopup(const std::string& line) {
    const auto space = line.find(' ');
    const std::string action = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    const w32::Window search = w32::QuickPickSearchField(m_popup);
    if (action == "key") {
        PostNamedKey(m_popup, search, rest);
    } else if (action == "text") {
        Type(search, rest);
    } else if (action == "close" && rest.empty()) {
        w32::EndModal(m_popup, -1); // as its close box, and Escape, leave it: at once
        m_popup = nullptr;          // the next line is the dialog's, once the quick pick is gone
    } else if (action == "show" && rest.empty()) {
        const w32::QuickPickState state = w32::ReadQuickPick(m_popup);
        m_out << "search=" << state.search << '\n' << "choices=";
        for (std::size_t i = 0; i < state.choices.size(); ++i) {
            m_out << (i ? "|" : "") << state.choices[i];
        }
        m_out << '\n' << "current=" << state.current << std::endl;
    } else {
        Reject("'" + action + "' does not act on the open " + m_popupTitle);
    }
}

bool ScriptDriver::FollowMenu() {
    const w32::Window menu = w32::OpenMenuWindow();
    if (menu && menu != m_menu) {
        m_out << "menu=" << MenuItems(w32::ReadMenu(menu)) << std::endl;
    }
    m_menu = menu;
    return menu != nullptr;
}

void ScriptDriver::PerformInMenu(w32::Window window, const std::string& line) {
    const auto space = line.find(' ');
    const std::string action = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (action == "key") {
        // The menu takes the keys from the queue, whichever window they are posted to.
        PostNamedKey(window, FocusWithin(window), rest);
    } else if (action == "close" && rest.empty()) {
        w32::CloseMenus(); // as Escape leaves it
    } else if (action == "show" && rest.empty()) {
        const w32::MenuView view = w32::ReadMenu(m_menu);
        m_out << "menu=" << MenuItems(view) << '\n'
              << "current=" << Escaped(view.current) << std::endl;
    } else {
        Reject("'" + action + "' does not act on the open menu");
    }
}

void ScriptDriver::PostNamedKey(void* window, void* target, const std::string& name) {
    const KeyName* key = FindKey(name);
    if (!key) {
        Reject("unknown key '" + name + "'");
    }
    w32::PostKey(window, target, key->key, key->modifiers);
}

void ScriptDriver::Reject(const std::string& why) {
    m_out.flush();
    m_err << "line " << m_lineNumber << ": " << why << std::endl;
    if (m_onReject) {
        m_onReject();
    }
    std::_Exit(2);
}

void ScriptDriver::Perform(CDialog& dialog, const DialogTemplate& tmpl, const std::string& line) {
    const w32::Window window = WindowOf(dialog);
    const auto space = line.find(' ');
    const std::string action = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);

    auto controlFrom = [&](const std::string& word) -> const ControlTemplate& {
        long id = 0;
        if (!ParseNumber(word, id)) {
            Reject("not a control id: '" + word + "'");
        }
        const ControlTemplate* c = ControlById(tmpl, id);
        if (!c) {
            Reject("no control " + word + " in this dialog");
        }
        return *c;
    };
    auto noArguments = [&] {
        if (!rest.empty()) {
            Reject("'" + action + "' takes nothing after it");
        }
    };

    if (action == "type") {
        const auto blank = rest.find(' ');
        const ControlTemplate& c = controlFrom(rest.substr(0, blank));
        const std::string text = blank == std::string::npos ? "" : rest.substr(blank + 1);
        if (c.kind != ControlKind::Edit) {
            Reject("control " + std::to_string(c.id) + " is not an edit field");
        }
        const w32::Window edit = w32::Child(window, c.id);
        if (!edit) {
            return;
        }
        if (w32::IsEnabled(edit)) {
            w32::PostClick(edit);
            w32::PostSelectAll(edit);
            if (text.empty()) {
                w32::PostChar(edit, u'\b'); // Backspace deletes the selection
            } else {
                Type(edit, text);
            }
            return;
        }
        // A disabled field takes no click: Ctrl+A and the text reach the focused control.
        const w32::Window focus = w32::FocusedWindow();
        if (w32::IsChildOf(window, focus)) {
            if (w32::IsEditControl(focus)) {
                w32::PostSelectAll(focus);
            }
            Type(focus, text);
        }
    } else if (action == "text") {
        const w32::Window focus = w32::FocusedWindow();
        if (w32::IsChildOf(window, focus)) {
            Type(focus, rest);
        }
    } else if (action == "click") {
        const ControlTemplate& c = controlFrom(rest);
        const w32::Window control = w32::Child(window, c.id);
        if (control && w32::IsEnabled(control) && w32::IsVisible(control)) {
            w32::PostClick(control);
        }
    } else if (action == "key") {
        PostNamedKey(window, FocusWithin(window), rest);
    } else if (action == "close") {
        noArguments();
        w32::PostSysCommand(window, SC_CLOSE); // what the close box sends
    } else if (action == "sys") {
        long code = 0;
        if (!ParseNumber(rest, code)) {
            Reject("not a system command: '" + rest + "'");
        }
        w32::PostSysCommand(WindowOf(dialog), static_cast<unsigned>(code));
    } else if (action == "show") {
        noArguments();
        Show(dialog, tmpl);
    } else if (action == "tip") {
        const auto blank = rest.find(' ');
        const ControlTemplate& c = controlFrom(rest.substr(0, blank));
        long item = -1;
        if (blank != std::string::npos) {
            if (c.kind != ControlKind::ListBox || !ParseNumber(rest.substr(blank + 1), item)) {
                Reject("'tip' takes an item number only after a list box");
            }
        }
        m_out << "tip=" << Escaped(ToolTipText(dialog, c.id, static_cast<int>(item))) << std::endl;
    } else if (const ScriptAction* programAction = FindScriptAction(dialog, action)) {
        (*programAction)(rest, [this](const std::string& printed) { m_out << printed << '\n'; });
        m_out.flush();
    } else {
        Reject("unknown action '" + action + "'");
    }
}

void ScriptDriver::Show(CDialog& dialog, const DialogTemplate& tmpl) {
    const w32::Window window = WindowOf(dialog);
    std::vector<const ControlTemplate*> fields, marks;
    for (const ControlTemplate& c : tmpl.controls) {
        if (c.id == IDC_STATIC) {
            continue;
        }
        if (c.kind == ControlKind::Edit || c.kind == ControlKind::ListBox) {
            fields.push_back(&c);
        } else if (c.kind == ControlKind::AutoRadioButton || c.kind == ControlKind::AutoCheckBox) {
            if (w32::IsChecked(w32::Child(window, c.id))) {
                marks.push_back(&c);
            }
        }
    }
    auto byId = [](const ControlTemplate* a, const ControlTemplate* b) { return a->id < b->id; };
    std::sort(fields.begin(), fields.end(), byId);
    std::sort(marks.begin(), marks.end(), byId);

    for (const ControlTemplate* c : fields) {
        const w32::Window control = w32::Child(window, c->id);
        m_out << c->id << '=';
        if (c->kind == ControlKind::Edit) {
            m_out << w32::Text(control);
        } else {
            const int count = w32::ListCount(control);
            for (int i = 0; i < count; ++i) {
                m_out << (i ? "|" : "") << w32::ListItem(control, i);
            }
        }
        m_out << '\n';
    }
    m_out << "marked=";
    for (std::size_t i = 0; i < marks.size(); ++i) {
        m_out << (i ? " " : "") << marks[i]->id;
    }
    m_out << '\n';
    const w32::Window focus = w32::FocusedWindow();
    const ControlTemplate* focused =
        w32::IsChildOf(window, focus) ? ControlById(tmpl, w32::ControlId(focus)) : nullptr;
    m_out << "focus=" << (focused ? std::to_string(focused->id) : std::string("none")) << std::endl;
}

} // namespace platform
