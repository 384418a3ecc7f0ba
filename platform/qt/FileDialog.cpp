#include "FileDialog.h"

#include "ModalObserver.h"
#include "Native.h"
#include "Wnd.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTranslator>

namespace platform {
namespace {

// Qt's own Chinese texts for what the labels below do not cover (the question before a file
// is replaced, the tooltips), while a file dialog is open and only then.
class DialogTranslation {
public:
    DialogTranslation() {
        if (m_translator.load(QStringLiteral("qtbase_zh_CN"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            m_installed = QCoreApplication::installTranslator(&m_translator);
        }
    }
    ~DialogTranslation() {
        if (m_installed) {
            QCoreApplication::removeTranslator(&m_translator);
        }
    }
    DialogTranslation(const DialogTranslation&) = delete;
    DialogTranslation& operator=(const DialogTranslation&) = delete;

private:
    QTranslator m_translator;
    bool m_installed = false;
};

// The owner's window, or its companion window when that is where the user is working.
QWidget* ParentFor(CWnd* owner) {
    QWidget* ownerWidget = owner && owner->Native() ? owner->Native()->widget.data() : nullptr;
    QWidget* ownerWindow = ownerWidget ? ownerWidget->window() : nullptr;
    QWidget* active = QApplication::activeWindow();
    if (!ownerWindow) {
        return active;
    }
    for (QWidget* w = active; w; w = w->parentWidget()) {
        if (w == ownerWindow) {
            return active;
        }
    }
    return ownerWindow;
}

// "CSV 文件 (*.csv)" -> "csv": a name typed without it gets the filter's extension.
QString FirstExtension(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.(\w+))"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Where the previous file of this session was chosen; the documents folder at first.
QString& LastFolder() {
    static QString folder;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists()) {
            folder = QDir::homePath();
        }
    }
    return folder;
}

std::string Ask(CWnd* owner, const std::string& title, const std::string& suggested,
                const std::string& filter, QFileDialog::AcceptMode mode) {
    // The scenario driver answers no dialog: it never shows one.
    if (CurrentModalObserver()) {
        return {};
    }
    DialogTranslation chinese;
    const bool saving = mode == QFileDialog::AcceptSave;
    QFileDialog dialog(ParentFor(owner), QString::fromStdString(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromStdString(filter));
    dialog.setDefaultSuffix(FirstExtension(QString::fromStdString(filter)));
    dialog.setLabelText(QFileDialog::LookIn,
                        saving ? QStringLiteral("保存在:") : QStringLiteral("查找范围:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名(&N):"));
    dialog.setLabelText(QFileDialog::FileType,
                        saving ? QStringLiteral("保存类型(&T):") : QStringLiteral("文件类型(&T):"));
    dialog.setLabelText(QFileDialog::Accept,
                        saving ? QStringLiteral("保存(&S)") : QStringLiteral("打开(&O)"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));

    const QFileInfo suggestedFile(QString::fromStdString(suggested));
    const bool hasFolder = !suggested.empty() && suggestedFile.path() != QStringLiteral(".");
    dialog.setDirectory(hasFolder ? suggestedFile.absolutePath() : LastFolder());
    if (!suggested.empty()) {
        dialog.selectFile(suggestedFile.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    LastFolder() = QFileInfo(chosen).absolutePath();
    return chosen.toStdString();
}

} // namespace

std::string AskSaveFileName(CWnd* owner, const std::string& title, const std::string& suggested,
                            const std::string& filter) {
    return Ask(owner, title, suggested, filter, QFileDialog::AcceptSave);
}

std::string AskOpenFileName(CWnd* owner, const std::string& title, const std::string& filter) {
    return Ask(owner, title, {}, filter, QFileDialog::AcceptOpen);
}

} // namespace platform
