#pragma once

#include <functional>
#include <string>
#include <string_view>

class RecordTable;

// The record as text: a header line, then one line per addition or, where an addition has
// detail lines, one per detail.

// A spreadsheet file: UTF-8 with a byte-order mark, CRLF line ends, RFC 4180 quoting.
std::string RecordCsvFile(const RecordTable& table);
// The same lines without the byte-order mark and line ends, one at a time.
void ForEachRecordCsvLine(const RecordTable& table,
                          const std::function<void(const std::string& line)>& take);
// Tab-separated lines that paste into spreadsheet columns.
std::string RecordTabText(const RecordTable& table);

// One field, quoted when it holds the separator, a quote or a line break.
std::string QuotedField(std::string_view field, char separator);
