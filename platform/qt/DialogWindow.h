#pragma once

#include "Accelerators.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "Menu.h"

#include <QDialog>
#include <QFont>

#include <string>
#include <vector>

class CDialog;
class QPaintEvent;

namespace platform {

struct ControlInfo {
    int id;
    ControlKind kind;
    unsigned style;
    QWidget* widget;
    std::string caption;
};

// A dialog window built from its template, with the dialog manager's behaviour: radio groups
// from the group marks, tab order, Enter and Escape, the system menu.
class DialogWindow : public QDialog {
public:
    DialogWindow(CDialog& owner, const DialogTemplate& tmpl, QWidget* parent);
    ~DialogWindow() override;

    CDialog& Owner() const { return m_owner; }
    const DialogTemplate& Template() const { return m_template; }
    const std::vector<ControlInfo>& Controls() const { return m_controls; }
    const ControlInfo* Control(int id) const;
    const ControlInfo* ControlOf(const QWidget* widget) const;
    const DialogUnits& Units() const { return m_units; }

    CMenu& SystemMenu() { return m_systemMenu; }
    void ShowSystemMenu(QPoint globalPos);
    void DefaultSystemCommand(unsigned code);
    void FocusFirstTabStop();

    // Sends a control's click notification (or a command) to the dialog's message map.
    void NotifyClicked(int id);

    QPaintEvent* CurrentPaintEvent() const { return m_paintEvent; }

    void SetAccelerators(std::vector<Accelerator> table) { m_accelerators = std::move(table); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void TrackDefaultButton(QWidget* focused);
    int DefaultButtonId() const;
    const Accelerator* AcceleratorFor(const QKeyEvent& key) const;

    CDialog& m_owner;
    const DialogTemplate& m_template;
    DialogUnits m_units;
    std::vector<ControlInfo> m_controls;
    CMenu m_systemMenu;
    QPaintEvent* m_paintEvent = nullptr;
    QMetaObject::Connection m_focusTracking;
    std::vector<Accelerator> m_accelerators;
};

DialogWindow* DialogOf(const CDialog& dialog);

// Whether the user can act on the control: a disabled one takes no click, focus or typing, even
// where it stays enabled for reading (a result field).
inline bool IsEnabled(const ControlInfo& control) {
    return !(control.style & cs::Disabled) && control.widget->isEnabled();
}

} // namespace platform
