// The floor for the start-up benchmark: the least a Qt 6 dialog program does to show a dialog
// of a given client size, built with the same flags as the programs.
//   minimal-dialog WIDTH HEIGHT [TEXT]
// With TEXT, the dialog shows it in one label: the floor of a dialog that shows any text at all,
// which pays for the toolkit's font database.

#include "StartupProbe.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <cstdlib>

namespace {
class MinimalDialog : public QDialog {
protected:
    void paintEvent(QPaintEvent* event) override {
        platform::ReportFirstPaint();
        QDialog::paintEvent(event);
    }
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MinimalDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal"));
    dialog.setFixedSize(argc > 2 ? std::atoi(argv[1]) : 483, argc > 2 ? std::atoi(argv[2]) : 302);
    if (argc > 3) {
        auto* label = new QLabel(QString::fromUtf8(argv[3]), &dialog);
        label->move(10, 10);
    }
    return dialog.exec();
}
