#include "AppMain.h"

#include "Icons.h"
#include "WinApp.h"

#include <QApplication>

namespace platform {

std::string ProgramName(const char* argv0) {
    std::string name = argv0 ? argv0 : "";
    if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos) {
        name.erase(0, slash + 1);
    }
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    return name;
}

int RunApplication(int& argc, char** argv, const std::string& appName) {
    QApplication app(argc, argv);
    CWinApp* theApp = AfxGetApp();
    if (!theApp) {
        return 1;
    }
    if (theApp->m_appName.empty()) {
        theApp->m_appName = appName;
    }
    QApplication::setApplicationName(QString::fromStdString(theApp->m_appName));
    int status = 0;
    if (theApp->InitInstance()) {
        status = theApp->Run();
    }
    ReleaseIcons();
    return status;
}

} // namespace platform
