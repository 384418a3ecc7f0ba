#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

// Qt's own Chinese texts for the system dialogs (file and print dialogs: the texts that our
// labels do not cover, the questions they ask), installed while such a dialog is open and only
// then.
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

} // namespace platform
