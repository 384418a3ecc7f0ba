#pragma once

#include <string>

// The report's header texts; empty when not given. Typed in the record window, kept with the
// calculation and in its files.
struct ReportHeader {
    std::string project; // 工程名称
    std::string system;  // 系统/管段
};
