#pragma once

#include "ModalObserver.h"

#include <iosfwd>
#include <string>
#include <vector>

class CDialog;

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
    void Perform(DialogWindow& window, const std::string& line);
    void Show(DialogWindow& window);
    [[noreturn]] void Reject(const std::string& why);

    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
    std::vector<CDialog*> m_open;
    int m_lineNumber = 0;
    bool m_endOfInput = false;
    void (*m_onReject)() = nullptr;
};

} // namespace platform
