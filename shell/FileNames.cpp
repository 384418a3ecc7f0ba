#include "FileNames.h"

#include <ctime>

std::string SuggestedFileName(const char* recordName, const char* extension) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    local = *std::localtime(&now);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M", &local);
    return std::string(recordName) + "-" + stamp + "." + extension;
}
