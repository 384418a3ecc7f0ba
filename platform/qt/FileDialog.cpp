#include "FileDialog.h"

#include "DialogParent.h"
#include "DialogTranslation.h"
#include "ModalObserver.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {
namespace {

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
    QFileDialog dialog(DialogParentFor(owner), QString::fromStdString(title));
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
