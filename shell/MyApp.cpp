#include "MyApp.h"

#include PROGRAM_DIALOG_HEADER

const MessageMap* CMyApp::GetThisMessageMap() {
    static const MessageMap map{&CWinApp::GetThisMessageMap,
                                {
                                    msg::Command(ID_HELP, &CWinApp::OnHelp),
                                }};
    return &map;
}

BOOL CMyApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControls();

    CMyDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal(); // OK never ends it; however it ends, the program ends with it
    m_pMainWnd = nullptr;

    // No message loop of our own: the program ends here.
    return FALSE;
}
