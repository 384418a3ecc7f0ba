#include "WinApp.h"

#include "Icons.h"
#include "ModalObserver.h"
#include "Native.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

CWinApp* g_app = nullptr;

// The platform's OK box: Ctrl+C copies its text.
class OkBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QApplication::clipboard()->setText(text());
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

} // namespace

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
    return QApplication::exec();
}

HICON CWinApp::LoadIcon(UINT id) const {
    return platform::LoadIconResource(id);
}

void CWinApp::OnHelp() {}

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL) {
    if (!flag && m_strFileName.IsEmpty()) {
        m_strFileName = param;
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
        const std::string& argument = m_arguments[i];
        // A path may start with '/', so only '-' marks an option.
        const bool flag = argument.size() > 1 && argument[0] == '-';
        info.ParseParam(argument.c_str() + (flag ? 1 : 0), flag, i + 1 == m_arguments.size());
    }
}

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
    // Every box of these programs is an OK box, which shows the exclamation icon.
    OkBox box(QMessageBox::Warning, QString::fromStdString(g_app ? g_app->m_appName : ""),
              platform::Utf8Text(text), QMessageBox::Ok, QApplication::activeModalWidget());
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
    return IDOK;
}

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    default:
        return 0;
    }
}
