#include "ScriptDriver.h"

#include "Dialog.h"
#include "DialogWindow.h"
#include "ScriptActions.h"
#include "ToolTip.h"
#include "WinTypes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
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
};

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
    : m_in(in), m_out(out), m_err(err) {}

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
    if (window) {
        window->activateWindow();
    }
    while (dialog.IsRunning()) {
        if (m_endOfInput) {
            dialog.EndDialog(IDCANCEL); // input ended with the dialog open: close it quietly
            return;
        }
        std::string line;
        if (!std::getline(m_in, line)) {
            m_endOfInput = true;
            continue;
        }
        ++m_lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') {
            continue;
        }
        Perform(*window, line);
    }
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
        if (!IsEnabled(info)) {
            return;
        }
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.empty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            Type(edit, QString::fromUtf8(text.c_str()));
        }
    } else if (action == "click") {
        const ControlInfo& info = controlFrom(rest);
        if (IsEnabled(info) && info.widget->isVisible()) {
            QTest::mouseClick(info.widget, Qt::LeftButton, Qt::NoModifier,
                              info.widget->rect().center());
        }
    } else if (action == "key") {
        const KeyName* key = nullptr;
        for (const KeyName& k : kKeys) {
            if (rest == k.name) {
                key = &k;
            }
        }
        if (!key) {
            Reject("unknown key '" + rest + "'");
        }
        QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
        QTest::keyClick(target, key->key, key->modifiers);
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

} // namespace platform
