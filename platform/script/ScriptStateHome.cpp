#include "ScriptStateHome.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <QtGlobal>

namespace platform {

ScriptStateHome::ScriptStateHome() {
    const QByteArray shared = qgetenv("HVAC_SCRIPT_STATE_HOME");
    if (!shared.isEmpty()) {
        qputenv("XDG_STATE_HOME", shared);
        return;
    }
    m_own = QDir::temp().filePath(QStringLiteral("hvac-script-state-") +
                                  QUuid::createUuid().toString(QUuid::WithoutBraces));
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_own));
}

ScriptStateHome::~ScriptStateHome() {
    if (!m_own.isEmpty()) {
        QDir(m_own).removeRecursively();
    }
}

} // namespace platform
