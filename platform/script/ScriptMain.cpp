// The scenario driver's entry: the program's own dialogs, driven by actions on standard input.

#include "AppMain.h"
#include "ModalObserver.h"
#include "ScriptDriver.h"

#include <QString>
#include <QtGlobal>

#include <iostream>

namespace {
// The toolkit's notes (offscreen platform limits and the like) would mix with the protocol on
// standard error; only its critical messages get through.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << std::endl;
    }
}
} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(QuietMessages);
    std::ios::sync_with_stdio(false);

    platform::ScriptDriver driver(std::cin, std::cout, std::cerr);
    platform::SetModalObserver(&driver);

    // Captions name the program itself, not its driver.
    std::string name = platform::ProgramName(argv[0]);
    const std::string suffix = "-script";
    if (name.size() > suffix.size() && name.ends_with(suffix)) {
        name.erase(name.size() - suffix.size());
    }
    const int status = platform::RunApplication(argc, argv, name);
    platform::SetModalObserver(nullptr);
    return status;
}
