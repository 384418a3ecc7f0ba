#include "ScriptDriver.h"

#include "Dialog.h"
#include "DialogKeys.h"
#include "DialogWindow.h"
#include "QuickPick.h"
#include "ScriptActions.h"
#include "ToolTip.h"
#include "WinTypes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

namespace platform {
namespace {

std::string Utf8(const QString& s) {
    return s.toStdString();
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
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool asksForMenu = false; // the window system turns it into a context-menu request
};
const KeyName kKeys[] = {
    {"Enter", Qt::Key_Return, Qt::NoModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
    {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {"Ctrl+R", Qt::Key_R, Qt::ControlModifier},
    {"F1", Qt::Key_F1, Qt::NoModifier},
    {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Left", Qt::Key_Left, Qt::NoModifier},
    {"Right", Qt::Key_Right, Qt::NoModifier},
    {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier},
    {"Menu", Qt::Key_Menu, Qt::NoModifier, true},
    {"Ctrl+F", Qt::Key_F, Qt::ControlModifier},
};

const KeyName* FindKey(const std::string& name) {
    for (const KeyName& k : kKeys) {
        if (name == k.name) {
            return &k;
        }
    }
    // A letter or digit key alone, as a menu's mnemonic is pressed.
    static KeyName plain{"", Qt::Key_unknown, Qt::NoModifier};
    if (name.size() == 1 &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
        plain.key =
            static_cast<Qt::Key>(name[0]); // the key codes of letters and digits are their ASCII
        return &plain;
    }
    return nullptr;
}

// A key press as a real window gets it: the Menu key first asks the focused control for its
// context menu, as the X11 and Wayland platforms of the toolkit do, then arrives as a key.
void Press(QWidget* target, const KeyName& key) {
    if (key.asksForMenu) {
        RequestContextMenu(target);
    }
    QTest::keyClick(target, key.key, key.modifiers);
}

// A text this long is pasted, as a person would, rather than typed key by key.
constexpr qsizetype kPasteAbove = 256;

// Types as a person would: printable ASCII on the keyboard, everything else (Chinese,
// full-width forms) committed by an input method, control characters as keys without a key
// code, which an edit field ignores. A long text is pasted from the clipboard.
void Type(QWidget* target, const QString& text) {
    if (text.size() > kPasteAbove) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    QString composed;
    auto commit = [&] {
        if (!composed.isEmpty()) {
            QInputMethodEvent event;
            event.setCommitString(composed);
            QApplication::sendEvent(target, &event);
            composed.clear();
        }
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F) {
            commit();
            QTest::keyClick(target, static_cast<char>(u));
        } else if (u < 0x20 || u == 0x7F) {
            commit();
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        } else {
            composed += c;
        }
    }
    commit();
}

} // namespace

ScriptDriver::ScriptDriver(std::istream& in, std::ostream& out, std::ostream& err)
    : m_in(in), m_out(out), m_err(err) {
    m_popupWatch.setSingleShot(true);
    QObject::connect(&m_popupWatch, &QTimer::timeout, [this] {
        if (QWidget* popup = m_keyWindow ? OpenPopup(*m_keyWindow) : nullptr) {
            PumpPopup(*popup);
        }
    });
}

void ScriptDriver::DialogOpened(CDialog& dialog) {
    m_open.push_back(&dialog);
    DialogWindow* window = DialogOf(dialog);
    if (m_open.size() > 1 && window) {
        m_out << "open=" << Utf8(window->windowTitle()) << std::endl;
    }
    // The actions run inside the dialog's own modal loop, once it is on the screen.
    QTimer::singleShot(0, window, [this, &dialog] { Pump(dialog); });
}

void ScriptDriver::DialogEnded(CDialog& dialog) {
    DialogWindow* window = DialogOf(dialog);
    if (!m_endOfInput && window) {
        m_out << "end=" << Utf8(window->windowTitle()) << std::endl;
    }
    m_open.erase(std::remove(m_open.begin(), m_open.end(), &dialog), m_open.end());
}

void ScriptDriver::MessageShown(const std::string& text) {
    m_out << "message=" << Escaped(text) << std::endl;
}

void ScriptDriver::WindowShown(const std::string& title) {
    m_out << "window=" << title << std::endl;
}

void ScriptDriver::Pump(CDialog& dialog) {
    DialogWindow* window = DialogOf(dialog);
    while (dialog.IsRunning()) {
        if (m_endOfInput) {
            dialog.EndDialog(IDCANCEL); // input ended with the dialog open: close it quietly
            return;
        }
        GiveKeyboard(*window);
        std::string line;
        if (!NextAction(line)) {
            continue;
        }
        Perform(*window, line);
        if (QWidget* popup = OpenPopup(*window)) {
            PumpPopup(*popup); // a menu that does not wait, such as an edit field's own
        }
    }
}

bool ScriptDriver::NextAction(std::string& line) {
    while (std::getline(m_in, line)) {
        ++m_lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.find_first_not_of(" \t") != std::string::npos && line[0] != '#') {
            return true;
        }
    }
    m_endOfInput = true;
    return false;
}

void ScriptDriver::Reject(const std::string& why) {
    m_out.flush();
    m_err << "line " << m_lineNumber << ": " << why << std::endl;
    if (m_onReject) {
        m_onReject();
    }
    std::_Exit(2);
}

void ScriptDriver::Perform(DialogWindow& window, const std::string& line) {
    const auto space = line.find(' ');
    const std::string action = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);

    auto controlFrom = [&](const std::string& word) -> const ControlInfo& {
        long id = 0;
        if (!ParseNumber(word, id)) {
            Reject("not a control id: '" + word + "'");
        }
        const ControlInfo* info = window.Control(static_cast<int>(id));
        if (!info) {
            Reject("no control " + word + " in this dialog");
        }
        return *info;
    };
    auto noArguments = [&] {
        if (!rest.empty()) {
            Reject("'" + action + "' takes nothing after it");
        }
    };

    if (action == "type") {
        const auto blank = rest.find(' ');
        const ControlInfo& info = controlFrom(rest.substr(0, blank));
        const std::string text = blank == std::string::npos ? "" : rest.substr(blank + 1);
        auto* edit = qobject_cast<QLineEdit*>(info.widget);
        if (!edit) {
            Reject("control " + std::to_string(info.id) + " is not an edit field");
        }
        // A click on a disabled field does nothing: the keys go to the control with the focus.
        QWidget* target = edit;
        if (IsEnabled(info)) {
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        } else {
            target = window.focusWidget() ? window.focusWidget() : &window;
        }
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        if (text.empty()) {
            QTest::keyClick(target, Qt::Key_Delete);
        } else {
            Type(target, QString::fromUtf8(text.c_str()));
        }
    } else if (action == "text") {
        Type(window.focusWidget() ? window.focusWidget() : &window,
             QString::fromUtf8(rest.c_str()));
    } else if (action == "click") {
        const ControlInfo& info = controlFrom(rest);
        if (IsEnabled(info) && info.widget->isVisible()) {
            QTest::mouseClick(info.widget, Qt::LeftButton, Qt::NoModifier,
                              info.widget->rect().center());
        }
    } else if (action == "key") {
        const KeyName* key = FindKey(rest);
        if (!key) {
            Reject("unknown key '" + rest + "'");
        }
        QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
        // A menu or the quick pick that the key opens waits for the user: the next actions go
        // to it from inside its wait.
        m_keyWindow = &window;
        m_popupWatch.start(0);
        Press(target, *key);
        m_popupWatch.stop();
    } else if (action == "close") {
        noArguments();
        window.close();
    } else if (action == "sys") {
        long code = 0;
        if (!ParseNumber(rest, code)) {
            Reject("not a system command: '" + rest + "'");
        }
        window.Owner().SendMessage(WM_SYSCOMMAND, static_cast<WPARAM>(code), 0);
    } else if (action == "show") {
        noArguments();
        Show(window);
    } else if (action == "tip") {
        const auto blank = rest.find(' ');
        const ControlInfo& info = controlFrom(rest.substr(0, blank));
        long item = -1;
        if (blank != std::string::npos) {
            if (info.kind != ControlKind::ListBox || !ParseNumber(rest.substr(blank + 1), item)) {
                Reject("'tip' takes an item number only after a list box");
            }
        }
        m_out << "tip=" << Escaped(ToolTipText(window.Owner(), info.id, static_cast<int>(item)))
              << std::endl;
    } else if (const ScriptAction* programAction = FindScriptAction(window.Owner(), action)) {
        (*programAction)(rest, [this](const std::string& printed) { m_out << printed << '\n'; });
        m_out.flush();
    } else {
        Reject("unknown action '" + action + "'");
    }
}

void ScriptDriver::Show(DialogWindow& window) {
    std::vector<const ControlInfo*> fields, marks;
    for (const ControlInfo& info : window.Controls()) {
        if (info.kind == ControlKind::Edit || info.kind == ControlKind::ListBox) {
            fields.push_back(&info);
        } else if (info.kind == ControlKind::AutoRadioButton ||
                   info.kind == ControlKind::AutoCheckBox) {
            if (static_cast<QAbstractButton*>(info.widget)->isChecked()) {
                marks.push_back(&info);
            }
        }
    }
    auto byId = [](const ControlInfo* a, const ControlInfo* b) { return a->id < b->id; };
    std::sort(fields.begin(), fields.end(), byId);
    std::sort(marks.begin(), marks.end(), byId);

    for (const ControlInfo* info : fields) {
        m_out << info->id << '=';
        if (auto* edit = qobject_cast<QLineEdit*>(info->widget)) {
            m_out << Utf8(edit->text());
        } else if (auto* list = qobject_cast<QListWidget*>(info->widget)) {
            for (int i = 0; i < list->count(); ++i) {
                m_out << (i ? "|" : "") << Utf8(list->item(i)->text());
            }
        }
        m_out << '\n';
    }
    m_out << "marked=";
    for (size_t i = 0; i < marks.size(); ++i) {
        m_out << (i ? " " : "") << marks[i]->id;
    }
    m_out << '\n';
    const ControlInfo* focused = window.ControlOf(window.focusWidget());
    m_out << "focus=" << (focused ? std::to_string(focused->id) : std::string("none")) << std::endl;
}

// A real window gets the keyboard once it is on the screen: the controls then hear of the focus
// coming and going (Tab into an edit field selects its text, for one).
void ScriptDriver::GiveKeyboard(QWidget& window) {
    for (int i = 0; i < 10 && window.isVisible() && !window.isActiveWindow(); ++i) {
        window.activateWindow();
        QApplication::processEvents();
    }
}

QWidget* ScriptDriver::OpenPopup(const DialogWindow& window) {
    if (QWidget* menu = QApplication::activePopupWidget()) {
        return menu;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != &window && modal->windowTitle() == QString::fromUtf8(kQuickPickTitle)) {
        return modal;
    }
    return nullptr;
}

namespace {

std::string MenuItems(const QMenu& menu) {
    std::string items;
    bool first = true;
    for (const QAction* action : menu.actions()) {
        QString text = action->isSeparator() ? QString() : action->text();
        items += (first ? "" : "|") + Escaped(Utf8(text.replace(u'\t', QStringLiteral("\\t"))));
        first = false;
    }
    return items;
}

} // namespace

void ScriptDriver::PumpPopup(QWidget& popup) {
    QPointer<QWidget> open(&popup);
    const bool isMenu = qobject_cast<QMenu*>(&popup) != nullptr;
    if (isMenu) {
        m_out << "menu=" << MenuItems(*static_cast<QMenu*>(&popup)) << std::endl;
    } else {
        m_out << "open=" << Utf8(popup.windowTitle()) << std::endl;
    }
    const std::string title = Utf8(popup.windowTitle());
    while (open && open->isVisible()) {
        if (!isMenu) {
            GiveKeyboard(*open);
        }
        std::string line;
        if (!NextAction(line)) {
            open->close(); // the input ended: leave it as Escape would
            break;
        }
        PerformInPopup(*open, line);
    }
    if (!isMenu && !m_endOfInput) {
        m_out << "end=" << title << std::endl;
    }
}

void ScriptDriver::PerformInPopup(QWidget& popup, const std::string& line) {
    const auto space = line.find(' ');
    const std::string action = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    auto* menu = qobject_cast<QMenu*>(&popup);
    QWidget* target = popup.focusWidget() ? popup.focusWidget() : &popup;

    if (action == "key") {
        const KeyName* key = FindKey(rest);
        if (!key) {
            Reject("unknown key '" + rest + "'");
        }
        Press(menu ? menu : target, *key);
    } else if (action == "text" && !menu) {
        Type(target, QString::fromUtf8(rest.c_str()));
    } else if (action == "close" && rest.empty()) {
        popup.close();
    } else if (action == "show" && rest.empty()) {
        if (menu) {
            const QAction* current = menu->activeAction();
            m_out << "menu=" << MenuItems(*menu) << '\n'
                  << "current="
                  << Escaped(Utf8(current ? current->text().split(u'\t')[0] : QString()))
                  << std::endl;
            return;
        }
        const auto* search = popup.findChild<QLineEdit*>();
        const auto* list = popup.findChild<QListWidget*>();
        m_out << "search=" << Utf8(search ? search->text() : QString()) << '\n' << "choices=";
        for (int i = 0; list && i < list->count(); ++i) {
            m_out << (i ? "|" : "") << Utf8(list->item(i)->text());
        }
        const QListWidgetItem* current = list ? list->currentItem() : nullptr;
        m_out << '\n' << "current=" << Utf8(current ? current->text() : QString()) << std::endl;
    } else {
        Reject("'" + action + "' does not act on the open " +
               (menu ? std::string("menu") : Utf8(popup.windowTitle())));
    }
}

} // namespace platform
