#include "DialogKeys.h"

#include "ControlLabels.h"
#include "QuickPick.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QShortcut>

namespace platform {
namespace {

bool IsButtonKind(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefPushButton ||
           kind == ControlKind::AutoRadioButton || kind == ControlKind::AutoCheckBox;
}

bool CanFocus(const ControlInfo& c, const QWidget& window) {
    const bool kind =
        IsButtonKind(c.kind) || c.kind == ControlKind::Edit || c.kind == ControlKind::ListBox;
    return kind && IsEnabled(c) && c.widget->isVisibleTo(&window) &&
           c.widget->focusPolicy() != Qt::NoFocus;
}

// Arrow keys on the dialog's buttons; edit fields and lists keep theirs.
class GroupArrows : public QObject {
public:
    explicit GroupArrows(DialogWindow& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        default:
            return false;
        }
        if (mods != Qt::NoModifier) {
            return false;
        }
        Move(static_cast<QWidget*>(watched), step);
        return true;
    }

private:
    void Move(QWidget* from, int step) {
        const std::vector<ControlInfo>& controls = m_window.Controls();
        const auto n = static_cast<int>(controls.size());
        int at = -1;
        for (int i = 0; i < n; ++i) {
            if (controls[static_cast<std::size_t>(i)].widget == from) {
                at = i;
            }
        }
        if (at < 0) {
            return;
        }
        // The group runs from the control with the group mark (or the first control) to the
        // one before the next mark.
        auto opensGroup = [&](int i) {
            return i == 0 || (controls[static_cast<std::size_t>(i)].style & cs::Group);
        };
        int first = at;
        while (!opensGroup(first)) {
            --first;
        }
        int last = at;
        while (last + 1 < n && !opensGroup(last + 1)) {
            ++last;
        }
        const int size = last - first + 1;
        for (int k = 1; k < size; ++k) {
            const int i = first + ((at - first + step * k) % size + size) % size;
            const ControlInfo& next = controls[static_cast<std::size_t>(i)];
            if (!CanFocus(next, m_window)) {
                continue;
            }
            next.widget->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (next.kind == ControlKind::AutoRadioButton) {
                static_cast<QAbstractButton*>(next.widget)->click();
            }
            return;
        }
    }

    DialogWindow& m_window;
};

} // namespace

void RequestContextMenu(QWidget* target) {
    if (!target) {
        return;
    }
    // Where the window system puts it: at the text cursor, or the middle of the control.
    const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
}

void InstallDialogKeys(DialogWindow& window) {
    auto* arrows = new GroupArrows(window);
    for (const ControlInfo& c : window.Controls()) {
        if (IsButtonKind(c.kind)) {
            c.widget->installEventFilter(arrows);
        }
    }
    auto* contextKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window);
    QObject::connect(contextKey, &QShortcut::activated, &window, [&window] {
        RequestContextMenu(window.focusWidget() ? window.focusWidget() : &window);
    });
    if (HasQuickPick(window)) {
        for (const ControlInfo& c : window.Controls()) {
            if (c.kind == ControlKind::AutoRadioButton && !(c.style & cs::TabStop)) {
                c.widget->setAccessibleDescription(QString::fromUtf8(kQuickPickHint));
            }
        }
        auto* pickKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &window);
        QObject::connect(pickKey, &QShortcut::activated, &window,
                         [&window] { OpenQuickPick(window); });
    }
}

} // namespace platform
