// Temporary: replaced by the Qt forms of the table window, clipboard, file dialogs and saving.
#include "Clipboard.h"
#include "FileDialog.h"
#include "SaveFile.h"
#include "TableWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QSaveFile>

namespace platform {
void SetClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}
std::string AskSaveFileName(CWnd*, const std::string&, const std::string&, const std::string&) {
    return {};
}
std::string AskOpenFileName(CWnd*, const std::string&, const std::string&) {
    return {};
}
SaveResult SaveFileAtomically(const std::string& path, std::string_view bytes) {
    QSaveFile f(QString::fromStdString(path));
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !f.commit()) {
        return {false, f.errorString().toStdString()};
    }
    return {true, {}};
}
namespace {
class NullWindow : public TableWindow {
    void Show() override {}
    bool IsShown() const override { return false; }
    void Refresh() override {}
    void EnableButton(int, bool) override {}
};
} // namespace
std::unique_ptr<TableWindow> CreateTableWindow(CWnd&, const std::string&, TableModel&,
                                               std::vector<TableWindowButton>,
                                               std::function<void()>) {
    return std::make_unique<NullWindow>();
}
} // namespace platform
