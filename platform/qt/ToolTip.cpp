#include "ToolTip.h"

#include "DialogWindow.h"
#include "Native.h"
#include "Wnd.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

namespace platform {
namespace {

// Lives as a child of the control, so that it goes with it. Shows the source's text on the
// tooltip event of the control (of a list's viewport, which is where a list's pointer events
// arrive); event filters see the event even when the control is disabled.
class ToolTipFilter : public QObject {
public:
    ToolTipFilter(QWidget* control, ToolTipSource source)
        : QObject(control), m_control(control), m_source(std::move(source)) {}

    void SetSource(ToolTipSource source) { m_source = std::move(source); }

    std::string Text(int item) const { return m_source ? m_source(item) : std::string(); }

    int ItemAt(QPoint viewportPos) const {
        if (auto* list = qobject_cast<QAbstractItemView*>(m_control)) {
            return list->indexAt(viewportPos).row();
        }
        return -1;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        auto* help = static_cast<QHelpEvent*>(event);
        const std::string text = Text(ItemAt(help->pos()));
        auto* widget = static_cast<QWidget*>(watched);
        if (text.empty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), QString::fromStdString(text), widget);
        }
        return true;
    }

private:
    QWidget* m_control;
    ToolTipSource m_source;
};

QWidget* ControlWidget(CWnd& dialog, int controlId) {
    NativeWindow* native = dialog.Native();
    if (native == nullptr || native->dialog == nullptr) {
        return nullptr;
    }
    const ControlInfo* info = native->dialog->Control(controlId);
    return info ? info->widget : nullptr;
}

// The filter has no meta-object of its own, so it is found by its type, not by findChild.
ToolTipFilter* FilterOf(QWidget* control) {
    if (control == nullptr) {
        return nullptr;
    }
    for (QObject* child : control->children()) {
        if (auto* filter = dynamic_cast<ToolTipFilter*>(child)) {
            return filter;
        }
    }
    return nullptr;
}

} // namespace

bool SetToolTip(CWnd& dialog, int controlId, ToolTipSource source) {
    QWidget* control = ControlWidget(dialog, controlId);
    if (control == nullptr) {
        return false;
    }
    if (ToolTipFilter* filter = FilterOf(control)) {
        filter->SetSource(std::move(source));
        return true;
    }
    auto* filter = new ToolTipFilter(control, std::move(source));
    auto* view = qobject_cast<QAbstractItemView*>(control);
    (view ? view->viewport() : control)->installEventFilter(filter);
    return true;
}

std::string ToolTipText(CWnd& dialog, int controlId, int item) {
    ToolTipFilter* filter = FilterOf(ControlWidget(dialog, controlId));
    return filter ? filter->Text(item) : std::string();
}

} // namespace platform
