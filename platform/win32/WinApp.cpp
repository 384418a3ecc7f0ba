#include "WinApp.h"

#include "Api.h"
#include "Icons.h"
#include "ModalObserver.h"
#include "Native.h"
#include "Wnd.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(LPCTSTR appName) {
    if (appName) {
        m_appName = appName;
    }
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this) {
        g_app = nullptr;
    }
}

const MessageMap* CWinApp::GetThisMessageMap() {
    static const MessageMap map{&CCmdTarget::GetThisMessageMap, {}};
    return &map;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    return w32::MessageLoop();
}

HICON CWinApp::LoadIcon(UINT id) const {
    return platform::LoadIconResource(id);
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() {
    return g_app;
}

BOOL AfxEnableControlContainer() {
    return TRUE;
}

int AfxMessageBox(LPCTSTR text, UINT, UINT) {
    if (platform::ModalObserver* observer = platform::CurrentModalObserver()) {
        observer->MessageShown(text ? text : "");
        return IDOK;
    }
    // Every box of these programs is an OK box, which shows the exclamation icon. It is owned
    // by the window that is active, so that it is modal to it.
    w32::MessageBoxOk(w32::ActiveWindow(), text ? text : "", g_app ? g_app->m_appName : "");
    return IDOK;
}

int GetSystemMetrics(int index) {
    return w32::SystemMetric(index);
}
