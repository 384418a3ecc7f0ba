#pragma once

#include "ModalObserver.h"
#include "ScriptStateHome.h"

#include <iosfwd>
#include <string>
#include <vector>

class CDialog;
struct DialogTemplate;

namespace platform {

// Runs a program's dialogs from a scenario on Windows: one user action a line on the input,
// what a person would see on the output (docs/scenario-driver.md). Each action is put into the
// dialog's message queue as the input a person gives (clicks, keys, typed characters), and the
// next line is read inside the dialog manager's own loop once that input has been handled.
class ScriptDriver : public ModalObserver {
public:
    ScriptDriver(std::istream& in, std::ostream& out, std::ostream& err);

    void DialogOpened(CDialog& dialog) override;
    void DialogEnded(CDialog& dialog) override;
    void MessageShown(const std::string& text) override;
    void StepPosted(CDialog& dialog, long long token) override;
    void WindowShown(const std::string& title) override;
    void PopupOpened(void* popup, const std::string& title) override;
    void PopupStep(void* popup, long long token) override;
    void PopupEnded() override;

    // Called after a rejected line's message instead of the exit with status 2; it must not
    // return.
    void SetRejectionHandler(void (*handler)()) { m_onReject = handler; }
    // Whether any dialog opened: the system may fail to make one (under Wine, now and then).
    bool AnyDialogOpened() const { return m_anyOpened; }

private:
    struct Open {
        CDialog* dialog;
        std::string title;
    };
    void PostStep();
    void Perform(CDialog& dialog, const DialogTemplate& tmpl, const std::string& line);
    void Show(CDialog& dialog, const DialogTemplate& tmpl);
    void PerformInPopup(const std::string& line);
    // Whether a menu is open (the system menu, an edit field's own): it then takes the actions,
    // and prints its items when it has just opened.
    bool FollowMenu();
    void PerformInMenu(void* window, const std::string& line);
    bool NextAction(std::string& line); // false at the end of the input
    [[noreturn]] void Reject(const std::string& why);
    // Posts the key of that name (as the protocol spells it) to target, or rejects the line.
    void PostNamedKey(void* window, void* target, const std::string& name);

    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
    ScriptStateHome m_stateHome; // never the user's state folder
    std::vector<Open> m_open;
    void* m_popup = nullptr; // the quick pick while it is open: the actions go to it
    void* m_menu = nullptr;  // the menu window open at the last step
    std::string m_popupTitle;
    long long m_token = 0; // only the step posted last is taken
    int m_lineNumber = 0;
    bool m_endOfInput = false;
    bool m_anyOpened = false;
    void (*m_onReject)() = nullptr;
};

} // namespace platform
