#pragma once

#include "CalculationFile.h"

#include <optional>
#include <string>
#include <string_view>

// The recovery journal: what a program keeps in its state folder so that its calculation
// survives a crash, a power cut or a close (docs/file-format.md). Its first line holds the
// calculation as it stood when the journal was last written whole, with the calculation that an
// earlier run left and that has not been answered yet; every later line is one change: an
// addition, a clear, an undo of the latest of either, or the header texts as they now are.
// Appending a line is all a change costs.

std::string JournalStart(const CalculationKind& kind, const CalculationDocument& current,
                         const CalculationDocument* offered);
std::string JournalAddition(const nlohmann::ordered_json& addition);
std::string JournalClear();
std::string JournalUndo();
// The report's header texts as they now are.
std::string JournalHeader(const ReportHeader& header);

struct JournalContents {
    CalculationDocument current;
    std::optional<CalculationDocument> offered;
};

// What a journal holds. A torn or damaged line (a write cut short) ends it there, keeping what
// came before; nothing when even its first line cannot be read.
std::optional<JournalContents> ReadJournal(const CalculationKind& kind, std::string_view text);

// Everything in the journal that nobody has answered: the offered calculation, then the
// current one after it. Nothing when that holds no addition.
std::optional<CalculationDocument> Unanswered(const JournalContents& contents);
