#include "SaveFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace platform {
namespace {

SaveResult Failed(const char* reason, const QString& systemText) {
    QString text = QString::fromUtf8(reason);
    if (!systemText.isEmpty()) {
        text += QStringLiteral("（") + systemText + QStringLiteral("）");
    }
    return {false, text.toStdString()};
}

} // namespace

SaveResult SaveFileAtomically(const std::string& path, std::string_view bytes) {
    const QString name = QString::fromStdString(path);
    if (name.isEmpty()) {
        return Failed("没有给出文件名", {});
    }
    const QFileInfo target(name);
    if (target.isDir()) {
        return Failed("这是一个文件夹，不是文件", {});
    }
    if (!QFileInfo(target.absolutePath()).isDir()) {
        return Failed("文件夹不存在", {});
    }
    QSaveFile file(name);
    // Never write into the target itself, even where no temporary file can be made beside it.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        // The folder and the name are right, so the folder (or the file there) takes no writing.
        return Failed("没有写入权限", file.errorString());
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        file.cancelWriting();
        return Failed("写入失败，磁盘可能已满", file.errorString());
    }
    // The temporary file is flushed, closed and renamed over the target only when all is in it;
    // on failure it is removed and the target stays as it was.
    if (!file.commit()) {
        return Failed("写入失败，磁盘可能已满", file.errorString());
    }
    return {true, {}};
}

} // namespace platform
