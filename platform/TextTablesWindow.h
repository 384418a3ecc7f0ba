#pragma once

#include <memory>
#include <string>
#include <vector>

class CWnd;

namespace platform {

// A table of texts with its own columns.
struct TextTable {
    std::string title;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows; // as many cells as columns; '\n' breaks a line
};

// A modeless window beside a dialog that shows several tables, one a tab, for reading and
// copying: cells are selectable, Ctrl+C copies the selection as tab-separated lines, "复制本表"
// the whole table with its title and column titles; "关闭" hides the window.
class TextTablesWindow {
public:
    virtual ~TextTablesWindow() = default;
    // Shows the window, or raises it when it is shown already.
    virtual void Show() = 0;
    virtual bool IsShown() const = 0;
};

// Creates the window, owned by `owner` (a dialog); nothing is shown until Show().
std::unique_ptr<TextTablesWindow> CreateTextTablesWindow(CWnd& owner, const std::string& title,
                                                         std::vector<TextTable> tables);

// Tab-separated lines of some cells of a table: the rows from `firstRow` to `lastRow` and the
// columns from `firstColumn` to `lastColumn` (all inclusive); line breaks and tabs inside a
// cell become spaces. With `withTitles`, the table's title and column titles come first.
std::string TabSeparated(const TextTable& table, int firstRow, int lastRow, int firstColumn,
                         int lastColumn, bool withTitles);

} // namespace platform
