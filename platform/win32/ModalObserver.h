#pragma once

#include <string>

class CDialog;

namespace platform {

// Watches modal runs and message boxes; the scenario driver is one. With an observer in place a
// message box is reported to it and answered with OK at once.
class ModalObserver {
public:
    virtual void DialogOpened(CDialog& dialog) = 0;
    virtual void DialogEnded(CDialog& dialog) = 0;
    virtual void MessageShown(const std::string& text) = 0;
    // A step the observer posted to the dialog, taken inside the dialog's own message loop.
    virtual void StepPosted(CDialog& dialog, long long token) = 0;
    // A modeless window (a companion of the dialog) was shown.
    virtual void WindowShown(const std::string& title) { (void)title; }

protected:
    ~ModalObserver() = default;
};

void SetModalObserver(ModalObserver* observer);
ModalObserver* CurrentModalObserver();

} // namespace platform
