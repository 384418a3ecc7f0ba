#pragma once

#include <string>

class CWnd;

namespace platform {

// The system's file dialogs. `filter` reads like "CSV 文件 (*.csv)". Each returns the chosen
// path, or an empty text when the user cancelled.
std::string AskSaveFileName(CWnd* owner, const std::string& title, const std::string& suggested,
                            const std::string& filter);
std::string AskOpenFileName(CWnd* owner, const std::string& title, const std::string& filter);

} // namespace platform
