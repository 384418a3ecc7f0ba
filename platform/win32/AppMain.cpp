#include "AppMain.h"

#include "Api.h"
#include "Icons.h"
#include "WinApp.h"

namespace platform {

// The module's own file name, whatever the command line says.
std::string ProgramName(const char*) {
    return w32::ProgramFileName();
}

int RunApplication(int&, char**, const std::string& appName) {
    CWinApp* theApp = AfxGetApp();
    if (!theApp) {
        return 1;
    }
    if (theApp->m_appName.empty()) {
        theApp->m_appName = appName;
    }
    theApp->SetArguments(w32::ProgramArguments());
    int status = 0;
    if (theApp->InitInstance()) {
        status = theApp->Run();
    }
    ReleaseIcons();
    return status;
}

} // namespace platform
