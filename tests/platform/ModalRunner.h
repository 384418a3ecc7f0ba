#pragma once

// Runs a dialog modally in a test: the body runs inside the dialog's modal loop; the dialog is
// ended (cancel) afterwards unless the body ended it. Message boxes are collected, answered OK.

#include "Dialog.h"
#include "DialogWindow.h"
#include "ModalObserver.h"

#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class ModalRunner : public platform::ModalObserver {
public:
    using Body = std::function<void(platform::DialogWindow&)>;

    ModalRunner() { platform::SetModalObserver(this); }
    ~ModalRunner() { platform::SetModalObserver(nullptr); }

    // Bodies for nested dialogs are taken in order: the first for the outermost dialog.
    INT_PTR Run(CDialog& dialog, std::vector<Body> bodies) {
        m_bodies = std::move(bodies);
        m_next = 0;
        return dialog.DoModal();
    }
    INT_PTR Run(CDialog& dialog, Body body) {
        return Run(dialog, std::vector<Body>{std::move(body)});
    }

    std::vector<std::string> messages;
    std::vector<UINT> opened;              // template ids, in order of opening
    std::vector<std::string> windowsShown; // titles of modeless windows, in order of showing

    void DialogOpened(CDialog& dialog) override {
        opened.push_back(dialog.TemplateId());
        Body body = m_next < m_bodies.size() ? m_bodies[m_next++] : Body{};
        QTimer::singleShot(0, [&dialog, body] {
            if (body) {
                body(*platform::DialogOf(dialog));
            }
            if (dialog.IsRunning()) {
                dialog.EndDialog(IDCANCEL);
            }
        });
    }
    void DialogEnded(CDialog&) override {}
    void MessageShown(const std::string& text) override { messages.push_back(text); }
    void WindowShown(const std::string& title) override { windowsShown.push_back(title); }

private:
    std::vector<Body> m_bodies;
    size_t m_next = 0;
};
