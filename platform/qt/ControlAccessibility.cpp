#include "ControlAccessibility.h"

#include "ControlLabels.h"
#include "Controls.h"
#include "Native.h"

namespace platform {

void DescribeControls(const DialogTemplate& dialog, const std::vector<ControlInfo>& controls) {
    for (std::size_t i = 0; i < controls.size() && i < dialog.controls.size(); ++i) {
        const ControlTemplate& c = dialog.controls[i];
        QWidget* w = controls[i].widget;
        const bool field = c.kind == ControlKind::Edit || c.kind == ControlKind::ListBox;

        w->setAccessibleName(QString::fromStdString(AccessibleName(dialog, i)));
        if (field) {
            w->setAccessibleDescription(QString::fromStdString(AccessibleDescription(dialog, i)));
        }

        // A radio button inside a group box becomes its child: the box's caption is the
        // button's label for a screen reader, and the box takes the clicks on it no longer.
        const int box = GroupBoxAround(dialog, i);
        if (c.kind == ControlKind::AutoRadioButton && box >= 0) {
            QWidget* frame = controls[static_cast<std::size_t>(box)].widget;
            const QPoint at = w->pos() - frame->pos();
            const bool shown = !w->isHidden();
            w->setParent(frame);
            w->move(at);
            w->setVisible(shown);
            frame->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        }
    }
}

} // namespace platform
