#include "MyApp.h"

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

    m_runMainDialog(*this);

    // No message loop of our own: the program ends here.
    return FALSE;
}
