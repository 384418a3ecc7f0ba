#include "DialogWindow.h"

#include "ControlAccessibility.h"
#include "Controls.h"
#include "Dialog.h"
#include "DialogKeys.h"
#include "Native.h"
#include "StartupProbe.h"
#include "SystemMenuItems.h"
#include "WinTypes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

#include <map>

namespace platform {
namespace {

bool IsPushButton(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefPushButton;
}

bool IsButton(ControlKind kind) {
    return IsPushButton(kind) || kind == ControlKind::AutoRadioButton ||
           kind == ControlKind::AutoCheckBox;
}

bool TakesFocus(ControlKind kind) {
    return IsButton(kind) || kind == ControlKind::Edit || kind == ControlKind::ListBox;
}

} // namespace

DialogWindow::DialogWindow(CDialog& owner, const DialogTemplate& tmpl, QWidget* parent)
    : QDialog(parent), m_owner(owner), m_template(tmpl) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    Qt::WindowFlags flags = (tmpl.style & ds::AppWindow) && !parent ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (tmpl.style & ds::SysMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (tmpl.style & ds::MinimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(Utf8Text(tmpl.title));

    const QFont font = DialogFont(tmpl.fontFace, tmpl.pointSize);
    setFont(font);
    m_units = UnitsForFont(font);
    setFixedSize(m_units.X(tmpl.cx), m_units.Y(tmpl.cy));

    BuildControls();

    for (const SystemMenuItem& item : kSystemMenuItems) {
        if (item.id) {
            m_systemMenu.AppendMenu(MF_STRING, item.id, item.text);
        } else {
            m_systemMenu.AppendMenu(MF_SEPARATOR);
        }
    }

    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { ShowSystemMenu(mapToGlobal(QPoint(0, 0))); });
    InstallDialogKeys(*this); // arrows in a group, Shift+F10, the quick pick
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this,
            [this] { m_owner.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); });
    m_focusTracking = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* now) { TrackDefaultButton(now); });
}

// The focus moves while the widgets go; by then this is no longer a dialog window.
DialogWindow::~DialogWindow() {
    disconnect(m_focusTracking);
}

void DialogWindow::BuildControls() {
    std::map<int, QButtonGroup*> radioGroups;
    int group = -1;
    QWidget* previousFocusable = nullptr;

    for (const ControlTemplate& c : m_template.controls) {
        if ((c.style & cs::Group) || group < 0) {
            ++group; // the first control opens the first group
        }
        QWidget* w = CreateControlWidget(c, this);
        w->setGeometry(m_units.X(c.x), m_units.Y(c.y), m_units.X(c.cx), m_units.Y(c.cy));
        if (c.kind == ControlKind::Icon) {
            w->resize(32, 32); // an icon control takes the icon's size
        }
        // A disabled field shows a result: it stays enabled for the screen reader and the mouse
        // to read it, but takes no focus and no typing, and looks disabled (see Controls.cpp).
        const bool result = IsResultField(c);
        w->setEnabled(!(c.style & cs::Disabled) || result);

        if (TakesFocus(c.kind)) {
            // Tab reaches tab stops only; a click focuses any of these controls.
            w->setFocusPolicy(result                    ? Qt::NoFocus
                              : (c.style & cs::TabStop) ? Qt::StrongFocus
                                                        : Qt::ClickFocus);
            if (previousFocusable) {
                QWidget::setTabOrder(previousFocusable, w);
            }
            previousFocusable = w;
        } else {
            w->setFocusPolicy(Qt::NoFocus);
        }

        if (c.kind == ControlKind::AutoRadioButton) {
            QButtonGroup*& g = radioGroups[group];
            if (!g) {
                g = new QButtonGroup(this);
                g->setExclusive(true);
            }
            g->addButton(static_cast<QAbstractButton*>(w));
        }
        if (IsButton(c.kind)) {
            const int id = c.id;
            connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
                    [this, id] { NotifyClicked(id); });
        }
        w->installEventFilter(this); // accelerator keys come before the control's own
        m_controls.push_back({c.id, c.kind, c.style, w, c.caption ? c.caption : ""});
    }
    // Group boxes only frame: they lie beneath the controls and let clicks through.
    for (const ControlInfo& info : m_controls) {
        if (info.kind == ControlKind::GroupBox) {
            info.widget->lower();
        }
    }
    DescribeControls(m_template, m_controls);
}

const ControlInfo* DialogWindow::Control(int id) const {
    for (const ControlInfo& info : m_controls) {
        if (info.id == id && id != IDC_STATIC) {
            return &info;
        }
    }
    return nullptr;
}

const ControlInfo* DialogWindow::ControlOf(const QWidget* widget) const {
    for (const ControlInfo& info : m_controls) {
        if (info.widget == widget) {
            return &info;
        }
    }
    return nullptr;
}

int DialogWindow::DefaultButtonId() const {
    for (const ControlInfo& info : m_controls) {
        if (info.kind == ControlKind::DefPushButton) {
            return info.id;
        }
    }
    return IDOK;
}

void DialogWindow::NotifyClicked(int id) {
    m_owner.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
}

void DialogWindow::FocusFirstTabStop() {
    for (const ControlInfo& info : m_controls) {
        if ((info.style & cs::TabStop) && IsEnabled(info) && TakesFocus(info.kind)) {
            info.widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// The focused push button looks like the default one, as Enter would press it.
void DialogWindow::TrackDefaultButton(QWidget* focused) {
    if (!focused || focused->window() != this) {
        return;
    }
    const ControlInfo* info = ControlOf(focused);
    const bool pushFocused = info && IsPushButton(info->kind);
    for (const ControlInfo& c : m_controls) {
        if (IsPushButton(c.kind)) {
            const bool isDefault =
                pushFocused ? c.widget == focused : c.kind == ControlKind::DefPushButton;
            static_cast<QPushButton*>(c.widget)->setDefault(isDefault);
        }
    }
}

const Accelerator* DialogWindow::AcceleratorFor(const QKeyEvent& key) const {
    const Qt::KeyboardModifiers mods =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    UINT modifiers = 0;
    modifiers |= (mods & Qt::ShiftModifier) ? FSHIFT : 0;
    modifiers |= (mods & Qt::ControlModifier) ? FCONTROL : 0;
    modifiers |= (mods & Qt::AltModifier) ? FALT : 0;
    int k = key.key();
    if (k == Qt::Key_Backtab) {
        k = Qt::Key_Tab;
    }
    UINT code = 0;
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) {
        code = static_cast<UINT>(k); // the same codes as the letters and digits
    } else if (k >= Qt::Key_F1 && k <= Qt::Key_F12) {
        code = VK_F1 + static_cast<UINT>(k - Qt::Key_F1);
    } else if (k == Qt::Key_Menu) {
        code = VK_APPS;
    } else {
        return nullptr;
    }
    for (const Accelerator& a : m_accelerators) {
        if (a.key == code && a.modifiers == modifiers) {
            return &a;
        }
    }
    return nullptr;
}

// Accelerators are taken before the control sees the key, so that an edit field's own Ctrl+Z
// does not swallow the dialog's.
bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (const Accelerator* a = AcceleratorFor(*key)) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                const UINT command = a->command; // the table may change while it runs
                m_owner.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (const Accelerator* a = AcceleratorFor(*event)) {
        const UINT command = a->command;
        event->accept();
        m_owner.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter presses the focused push button, otherwise the default button.
        const ControlInfo* focused = ControlOf(focusWidget());
        if (focused && IsPushButton(focused->kind)) {
            static_cast<QPushButton*>(focused->widget)->click();
        } else {
            const ControlInfo* def = Control(DefaultButtonId());
            if (!def || def->widget->isEnabled()) {
                NotifyClicked(def ? def->id : IDOK);
            }
        }
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        NotifyClicked(IDCANCEL);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The close box is the system menu's close command.
void DialogWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_owner.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    ReportFirstPaint();
    QPaintEvent* outer = m_paintEvent;
    m_paintEvent = event;
    m_owner.SendMessage(WM_PAINT, 0, 0);
    m_paintEvent = outer;
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    // Shift+F10 or the Menu key on a control without a menu of its own: the system menu.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        ShowSystemMenu(event->globalPos());
        event->accept();
        return;
    }
    // A right-click on the dialog's background (or a text or frame on it) opens the system menu.
    QWidget* under = childAt(event->pos());
    const ControlInfo* info = under ? ControlOf(under) : nullptr;
    if (under && (!info || TakesFocus(info->kind))) {
        event->ignore();
        return;
    }
    ShowSystemMenu(event->globalPos());
    event->accept();
}

void DialogWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        update();
    }
    QDialog::changeEvent(event);
}

void DialogWindow::ShowSystemMenu(QPoint globalPos) {
    if (!(m_template.style & ds::SysMenu)) {
        return;
    }
    QMenu menu(this);
    const bool minimized = isMinimized();
    for (const CMenu::Item& item : m_systemMenu.Items()) {
        if (item.flags & MF_SEPARATOR) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(Utf8Text(item.text));
        action->setData(item.id);
        bool enabled = !(item.flags & (MF_GRAYED | MF_DISABLED));
        if (item.id == SC_RESTORE) {
            enabled = enabled && (minimized || isMaximized());
        } else if (item.id == SC_MINIMIZE || item.id == SC_MOVE) {
            enabled = enabled && !minimized;
        }
        action->setEnabled(enabled);
    }
    if (QAction* chosen = menu.exec(globalPos)) {
        m_owner.SendMessage(WM_SYSCOMMAND, chosen->data().toUInt(), 0);
    }
}

void DialogWindow::DefaultSystemCommand(unsigned code) {
    switch (code & 0xFFF0) {
    case SC_CLOSE:
        m_owner.SendMessage(WM_CLOSE, 0, 0);
        break;
    case SC_MINIMIZE:
        showMinimized();
        break;
    case SC_RESTORE:
        showNormal();
        break;
    case SC_MOVE:
        if (QWindow* w = windowHandle()) {
            w->startSystemMove();
        }
        break;
    default:
        break;
    }
}

} // namespace platform
