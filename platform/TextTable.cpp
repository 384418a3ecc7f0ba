#include "TextTablesWindow.h"

namespace platform {
namespace {

std::string OneLine(const std::string& cell) {
    std::string text = cell;
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

void Append(std::string& out, const std::vector<std::string>& cells, int first, int last) {
    for (int c = first; c <= last && c < static_cast<int>(cells.size()); ++c) {
        if (c > first) {
            out += '\t';
        }
        out += OneLine(cells[c]);
    }
    out += '\n';
}

} // namespace

std::string TabSeparated(const TextTable& table, int firstRow, int lastRow, int firstColumn,
                         int lastColumn, bool withTitles) {
    std::string out;
    if (withTitles) {
        out += OneLine(table.title) + '\n';
        Append(out, table.columns, firstColumn, lastColumn);
    }
    for (int r = firstRow; r <= lastRow && r < static_cast<int>(table.rows.size()); ++r) {
        Append(out, table.rows[r], firstColumn, lastColumn);
    }
    return out;
}

} // namespace platform
