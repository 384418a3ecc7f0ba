// The version resource of an executable, as Windows itself reads it.

#include "VersionStrings.h"

#define UNICODE
#define NOMINMAX
#include <windows.h>

std::map<std::string, std::string> ReadVersionStrings(const std::wstring& path,
                                                      std::string& fileVersion) {
    std::map<std::string, std::string> strings;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    if (size == 0) {
        return strings;
    }
    std::vector<unsigned char> data(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) {
        return strings;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed) {
        fileVersion = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                      std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                      std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                      std::to_string(LOWORD(fixed->dwFileVersionLS));
    }
    for (const wchar_t* name : {L"FileVersion", L"ProductVersion", L"InternalName",
                                L"OriginalFilename", L"FileDescription", L"ProductName",
                                L"LegalCopyright"}) {
        const std::wstring query = std::wstring(L"\\StringFileInfo\\080404b0\\") + name;
        wchar_t* value = nullptr;
        if (VerQueryValueW(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) &&
            value) {
            const std::wstring wide(value);
            const int n = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr,
                                              nullptr);
            std::string utf8(static_cast<std::size_t>(n), '\0');
            WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, utf8.data(), n, nullptr, nullptr);
            utf8.resize(utf8.empty() ? 0 : utf8.size() - 1);
            std::string key;
            for (const wchar_t* c = name; *c; ++c) {
                key += static_cast<char>(*c);
            }
            strings[key] = utf8;
        }
    }
    return strings;
}
