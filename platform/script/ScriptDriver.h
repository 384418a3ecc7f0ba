#pragma once

#include "ModalObserver.h"
#include "ScriptStateHome.h"

#include <QTimer>

#include <iosfwd>
#include <string>
#include <vector>

class CDialog;
class QWidget;

namespace platform {

class DialogWindow;

// Runs a program's dialogs from a scenario: one user action a line on the input, what a person
// would see on the output. The protocol is described in docs/scenario-driver.md.
class ScriptDriver : public ModalObserver {
public:
    ScriptDriver(std::istream& in, std::ostream& out, std::ostream& err);

    void DialogOpened(CDialog& dialog) override;
    void DialogEnded(CDialog& dialog) override;
    void MessageShown(const std::string& text) override;
    void WindowShown(const std::string& title) override;

    // Called after a rejected line's message instead of the exit with status 2; it must not
    // return. A fuzzer aborts here, so that a rejected line is a finding it keeps.
    void SetRejectionHandler(void (*handler)()) { m_onReject = handler; }

private:
    void Pump(CDialog& dialog);
    bool NextAction(std::string& line); // false at the end of the input
    void Perform(DialogWindow& window, const std::string& line);
    // Menus and the quick pick: the actions go to them while they wait for the user.
    static void GiveKeyboard(QWidget& window);
    static QWidget* OpenPopup(const DialogWindow& window);
    void PumpPopup(QWidget& popup);
    void PerformInPopup(QWidget& popup, const std::string& line);
    void Show(DialogWindow& window);
    [[noreturn]] void Reject(const std::string& why);

    ScriptStateHome m_stateHome; // never the user's state folder
    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
    std::vector<CDialog*> m_open;
    int m_lineNumber = 0;
    bool m_endOfInput = false;
    void (*m_onReject)() = nullptr;
    // While a key is pressed: a menu or the quick pick it opens gets the next actions.
    QTimer m_popupWatch;
    DialogWindow* m_keyWindow = nullptr;
};

} // namespace platform
