#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

namespace platform {

// The toolkit's own texts (an edit field's menu, the standard dialogs) in Chinese when the
// user's language is Chinese, as the programs' texts are: Qt's own translation, installed with
// Qt. Returns the translator in place (it leaves when destroyed), or nullptr for another
// language or when the translation is not installed.
std::unique_ptr<QTranslator> InstallToolkitTranslation(const QLocale& locale = QLocale());

} // namespace platform
