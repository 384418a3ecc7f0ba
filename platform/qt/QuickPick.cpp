#include "QuickPick.h"

#include "Controls.h"
#include "Native.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace platform {
namespace {

std::vector<const ControlInfo*> Pickable(const DialogWindow& window) {
    std::vector<const ControlInfo*> buttons;
    for (const ControlInfo& c : window.Controls()) {
        if (c.kind == ControlKind::AutoRadioButton && !(c.style & cs::TabStop) && IsEnabled(c) &&
            c.widget->isVisibleTo(&window)) {
            buttons.push_back(&c);
        }
    }
    return buttons;
}

// Letters and digits, in lower case: "ZK-50" and "zk50" are the same to someone typing.
QString Folded(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            out += c.toCaseFolded();
        }
    }
    return out;
}

class QuickPickWindow : public QDialog {
public:
    QuickPickWindow(DialogWindow& window, std::vector<const ControlInfo*> buttons)
        : QDialog(&window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
          m_buttons(std::move(buttons)) {
        setWindowTitle(Utf8Text(kQuickPickTitle));
        setAttribute(Qt::WA_WindowPropagation); // the dialog's font
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(QStringLiteral("输入名称的一部分，按 Enter 选择："), this);
        m_search = new QLineEdit(this);
        label->setBuddy(m_search);
        m_search->setAccessibleName(label->text());
        m_list = new QListWidget(this);
        m_list->setAccessibleName(QStringLiteral("找到的按钮"));
        m_list->setFocusPolicy(Qt::NoFocus); // typing stays in the search field
        layout->addWidget(label);
        layout->addWidget(m_search);
        layout->addWidget(m_list);
        m_search->installEventFilter(this);
        connect(m_search, &QLineEdit::textChanged, this, [this] { Narrow(); });
        connect(m_list, &QListWidget::itemActivated, this, [this] { accept(); });
        Narrow();
        resize(window.Units().X(90), window.Units().Y(110));
    }

    const ControlInfo* Chosen() const {
        const int row = m_list->currentRow();
        return row >= 0 && row < static_cast<int>(m_shown.size())
                   ? m_shown[static_cast<std::size_t>(row)]
                   : nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_search && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                key == Qt::Key_PageDown) {
                QApplication::sendEvent(m_list, event); // the list moves its current row
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (Chosen()) {
                    accept();
                }
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

private:
    void Narrow() {
        m_shown = QuickPickMatches(m_buttons, m_search->text());
        m_list->clear();
        for (const ControlInfo* c : m_shown) {
            m_list->addItem(WithoutMnemonic(Utf8Text(c->caption.c_str())));
        }
        m_list->setCurrentRow(m_shown.empty() ? -1 : 0);
    }

    std::vector<const ControlInfo*> m_buttons;
    std::vector<const ControlInfo*> m_shown;
    QLineEdit* m_search;
    QListWidget* m_list;
};

} // namespace

std::vector<const ControlInfo*> QuickPickMatches(const std::vector<const ControlInfo*>& buttons,
                                                 const QString& typed) {
    const QString wanted = Folded(typed);
    std::vector<const ControlInfo*> whole, starting, inside;
    for (const ControlInfo* c : buttons) {
        const QString name = Folded(WithoutMnemonic(Utf8Text(c->caption.c_str())));
        if (name == wanted) {
            whole.push_back(c);
        } else if (name.startsWith(wanted)) {
            starting.push_back(c);
        } else if (name.contains(wanted)) {
            inside.push_back(c);
        }
    }
    whole.insert(whole.end(), starting.begin(), starting.end());
    whole.insert(whole.end(), inside.begin(), inside.end());
    return whole;
}

bool HasQuickPick(const DialogWindow& window) {
    for (const ControlInfo& c : window.Controls()) {
        if (c.kind == ControlKind::AutoRadioButton && !(c.style & cs::TabStop)) {
            return true;
        }
    }
    return false;
}

void OpenQuickPick(DialogWindow& window) {
    std::vector<const ControlInfo*> buttons = Pickable(window);
    if (buttons.empty()) {
        return;
    }
    QuickPickWindow pick(window, std::move(buttons));
    if (pick.exec() != QDialog::Accepted) {
        return;
    }
    if (const ControlInfo* chosen = pick.Chosen()) {
        // As a click: the button takes the focus, is marked and notifies the dialog.
        chosen->widget->setFocus(Qt::MouseFocusReason);
        static_cast<QAbstractButton*>(chosen->widget)->click();
    }
}

} // namespace platform
