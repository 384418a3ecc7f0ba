// The version data that Windows shows for a program's file: the same as the program's own
// resource table, and the project's version.

#include "Resources.h"
#include "VersionStrings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: version_resource_test PROGRAM.EXE VERSION\n");
        return 2;
    }
    std::wstring path;
    for (const char* c = argv[1]; *c; ++c) {
        path += static_cast<wchar_t>(*c); // an ASCII path
    }
    std::string fileVersion;
    const auto strings = ReadVersionStrings(path, fileVersion);
    const VersionResource& v = ModuleResources().version;
    const struct {
        const char* name;
        const char* expected;
    } fields[] = {
        {"FileVersion", v.fileVersion},         {"ProductVersion", v.productVersion},
        {"InternalName", v.internalName},       {"OriginalFilename", v.originalFilename},
        {"FileDescription", v.fileDescription}, {"ProductName", v.productName},
        {"LegalCopyright", v.legalCopyright},
    };
    int failures = 0;
    if (fileVersion != argv[2]) {
        std::printf("FAIL: file version %s, the project's is %s\n", fileVersion.c_str(), argv[2]);
        ++failures;
    }
    for (const auto& f : fields) {
        const auto it = strings.find(f.name);
        const std::string shown = it == strings.end() ? "(none)" : it->second;
        if (shown != f.expected) {
            std::printf("FAIL: %s is '%s', the program's table says '%s'\n", f.name,
                        shown.c_str(), f.expected);
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
