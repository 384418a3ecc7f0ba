#include "LocalFiles.h"

#include "Api.h"

namespace platform {
namespace {

std::string WithSystemText(const char* reason, const std::string& systemText) {
    std::string text = reason;
    if (!systemText.empty()) {
        text += "（" + systemText + "）";
    }
    return text;
}

class HandleLock : public FileLock {
public:
    explicit HandleLock(void* handle) : m_handle(handle) {}
    ~HandleLock() override { w32::UnlockFile(m_handle); }

private:
    void* m_handle;
};

} // namespace

ReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    w32::FileOutcome outcome = w32::ReadFileBytes(path, maxBytes);
    ReadResult result;
    const std::string limit = std::to_string(maxBytes >> 20) + " MiB";
    switch (outcome.failed) {
    case w32::FileStep::None:
        result.ok = true;
        result.bytes = std::move(outcome.bytes);
        break;
    case w32::FileStep::Missing:
        result.reason = "文件不存在";
        break;
    case w32::FileStep::Folder:
        result.reason = "这是一个文件夹，不是文件";
        break;
    case w32::FileStep::NotAFile:
        result.reason = "这不是普通文件";
        break;
    case w32::FileStep::TooLarge:
        result.tooLarge = true;
        result.reason = "文件大于 " + limit;
        break;
    case w32::FileStep::Open:
        result.reason = WithSystemText("没有读取权限", outcome.reason);
        break;
    default:
        result.reason = WithSystemText("读取失败", outcome.reason);
        break;
    }
    return result;
}

SaveResult AppendToFile(const std::string& path, std::string_view bytes) {
    const w32::FileOutcome outcome = w32::AppendFileBytes(path, bytes);
    switch (outcome.failed) {
    case w32::FileStep::None:
        return {true, {}};
    case w32::FileStep::Open:
        return {false, WithSystemText("无法打开文件", outcome.reason)};
    default:
        return {false, WithSystemText("写入失败，磁盘可能已满", outcome.reason)};
    }
}

// %LOCALAPPDATA%\<name>: the user's own, unroamed folder for what a program keeps between runs.
std::string StateFolder(const std::string& name, bool make) {
    std::string base = w32::EnvironmentText("LOCALAPPDATA");
    if (base.empty()) {
        return {};
    }
    while (!base.empty() && (base.back() == '\\' || base.back() == '/')) {
        base.pop_back();
    }
    const std::string folder = base + "\\" + name;
    return w32::IsFolder(folder) || (make && w32::MakeFolders(folder)) ? folder : std::string();
}

std::unique_ptr<FileLock> TryLockFile(const std::string& path) {
    void* handle = w32::LockFileExclusively(path);
    return handle ? std::make_unique<HandleLock>(handle) : nullptr;
}

} // namespace platform
