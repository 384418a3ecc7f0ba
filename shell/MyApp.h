#pragma once

#include "Platform.h"

// The program's application object: runs the main dialog and ends with it. The program names
// its main dialog class: `CMyApp theApp(RunMainDialog<CMyDlg>);`.
class CMyApp : public CWinApp {
public:
    using MainDialogRunner = void (*)(CWinApp& app);

    explicit CMyApp(MainDialogRunner runMainDialog) : m_runMainDialog(runMainDialog) {}
    ~CMyApp() override = default;

    BOOL InitInstance() override;

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

private:
    MainDialogRunner m_runMainDialog;
};

// Constructs the main dialog on the stack, makes it the main window and runs it modally.
template <class Dialog> void RunMainDialog(CWinApp& app) {
    Dialog dlg;
    app.m_pMainWnd = &dlg;
    dlg.DoModal(); // OK never ends it; however it ends, the program ends with it
    app.m_pMainWnd = nullptr;
}

extern CMyApp theApp;
