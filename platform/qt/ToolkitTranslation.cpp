#include "ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace platform {

std::unique_ptr<QTranslator> InstallToolkitTranslation(const QLocale& locale) {
    if (locale.language() != QLocale::Chinese) {
        return nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    // qtbase_zh_CN.qm, or qtbase_zh_TW.qm for traditional Chinese, from Qt's own folder.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator;
}

} // namespace platform
