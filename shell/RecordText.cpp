#include "RecordText.h"

#include "RecordTable.h"

#include <vector>

std::string QuotedField(std::string_view field, char separator) {
    if (field.find_first_of(std::string{separator} + "\"\r\n") == std::string_view::npos) {
        return std::string(field);
    }
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

namespace {

std::string Line(const std::vector<std::string>& cells, char separator) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) {
            line += separator;
        }
        line += QuotedField(cells[i], separator);
    }
    return line;
}

template <class Emit> void ForEachLine(const RecordTable& table, char separator, Emit emit) {
    emit(Line(table.Columns(), separator));
    for (int s = 0; s < table.SectionCount(); ++s) {
        for (int a = 0; a < table.AdditionCount(s); ++a) {
            const int details = table.DetailCount(s, a);
            if (details == 0) {
                emit(Line(table.AdditionCells(s, a), separator));
            }
            for (int d = 0; d < details; ++d) {
                emit(Line(table.DetailCells(s, a, d), separator));
            }
        }
    }
}

} // namespace

std::string RecordCsvFile(const RecordTable& table) {
    std::string text = "\xEF\xBB\xBF";
    ForEachLine(table, ',', [&](std::string&& line) {
        text += line;
        text += "\r\n";
    });
    return text;
}

void ForEachRecordCsvLine(const RecordTable& table,
                          const std::function<void(const std::string& line)>& take) {
    ForEachLine(table, ',', [&](std::string&& line) { take(line); });
}

std::string RecordTabText(const RecordTable& table) {
    std::string text;
    ForEachLine(table, '\t', [&](std::string&& line) {
        text += line;
        text += '\n';
    });
    return text;
}
