#pragma once

#include "ReportPages.h"

#include <string>
#include <string_view>
#include <vector>

// Breaking a text into lines of a width, as Chinese text breaks: between any two Han
// characters, at spaces, and around Latin words and numbers, which stay whole; closing
// punctuation stays with what it closes ("）", "，"), opening punctuation with what it opens.
// A line break in the text ('\n') always breaks.

// The pieces that a line may break between, each with whether a space stood before it.
struct TextPiece {
    std::string text;
    bool spaceBefore = false;
};
std::vector<TextPiece> BreakablePieces(std::string_view paragraph);

// The lines of `text` at most `width` mm wide; a piece wider than that alone is cut between
// its characters. An empty text is one empty line.
std::vector<std::string> BreakLines(std::string_view text, double width,
                                    const platform::ReportFont& font,
                                    const platform::ReportMeasure& measure);

// The widest piece that no line may break: how narrow the text can be set.
double NarrowestWidth(std::string_view text, const platform::ReportFont& font,
                      const platform::ReportMeasure& measure);
// The widest line when nothing is broken but at the text's own line breaks.
double WidestLineWidth(std::string_view text, const platform::ReportFont& font,
                       const platform::ReportMeasure& measure);
