#include "LineBreaking.h"

#include <algorithm>
#include <string_view>

namespace {

// The code point at `i` and its length in bytes; a byte that starts no well-formed sequence
// stands for itself.
char32_t DecodeAt(std::string_view s, size_t i, size_t& length) {
    const auto lead = static_cast<unsigned char>(s[i]);
    length = 1;
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra <= 0 || i + extra >= s.size()) {
        return lead;
    }
    char32_t c = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) {
            return lead;
        }
        c = (c << 6) | (next & 0x3F);
    }
    length = static_cast<size_t>(extra) + 1;
    return c;
}

// Characters set one by one in Chinese text, each a place to break before and after.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that never starts a line: it stays with the piece before it.
bool ClosesPiece(char32_t c) {
    constexpr std::u32string_view kClosing = U"，。、；：！？）」』】》〉”’～),.;:";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Punctuation that never ends a line: it stays with the piece after it.
bool OpensPiece(char32_t c) {
    constexpr std::u32string_view kOpening = U"（「『【《〈“‘";
    return kOpening.find(c) != std::u32string_view::npos;
}

void ForEachParagraph(std::string_view text, auto take) {
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        take(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return;
        }
        start = end + 1;
    }
}

// Cuts a piece too wide for any line between its characters.
void CutPiece(const std::string& piece, double width, const platform::ReportFont& font,
              const platform::ReportMeasure& measure, std::vector<std::string>& lines) {
    std::string line;
    for (size_t i = 0; i < piece.size();) {
        size_t length = 0;
        DecodeAt(piece, i, length);
        const std::string character = piece.substr(i, length);
        if (!line.empty() && measure.TextWidth(line + character, font) > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        line += character;
        i += length;
    }
    lines.push_back(std::move(line));
}

void BreakParagraph(std::string_view paragraph, double width, const platform::ReportFont& font,
                    const platform::ReportMeasure& measure, std::vector<std::string>& lines) {
    if (measure.TextWidth(paragraph, font) <= width) {
        lines.emplace_back(paragraph);
        return;
    }
    std::string line;
    for (const TextPiece& piece : BreakablePieces(paragraph)) {
        std::string longer = line;
        if (!longer.empty() && piece.spaceBefore) {
            longer += ' ';
        }
        longer += piece.text;
        if (line.empty() || measure.TextWidth(longer, font) <= width) {
            line = std::move(longer);
        } else {
            lines.push_back(std::move(line));
            line = piece.text;
        }
        if (measure.TextWidth(line, font) > width) {
            CutPiece(line, width, font, measure, lines);
            line = std::move(lines.back());
            lines.pop_back();
        }
    }
    lines.push_back(std::move(line));
}

} // namespace

std::vector<TextPiece> BreakablePieces(std::string_view paragraph) {
    std::vector<TextPiece> pieces;
    bool space = false;
    bool joinNext = false; // the last piece opened: the next character joins it
    bool lastWide = false; // the last piece ended in a character set one by one
    for (size_t i = 0; i < paragraph.size();) {
        size_t length = 0;
        const char32_t c = DecodeAt(paragraph, i, length);
        const std::string_view character = paragraph.substr(i, length);
        i += length;
        if (c == U' ' || c == U'\t') {
            space = !pieces.empty();
            joinNext = false;
            continue;
        }
        const bool wide = IsWide(c);
        const bool join =
            !pieces.empty() && !space && (joinNext || ClosesPiece(c) || (!wide && !lastWide));
        if (join) {
            pieces.back().text += character;
        } else {
            pieces.push_back({std::string(character), space});
        }
        space = false;
        joinNext = OpensPiece(c);
        lastWide = wide && !OpensPiece(c);
    }
    return pieces;
}

std::vector<std::string> BreakLines(std::string_view text, double width,
                                    const platform::ReportFont& font,
                                    const platform::ReportMeasure& measure) {
    std::vector<std::string> lines;
    ForEachParagraph(text, [&](std::string_view paragraph) {
        BreakParagraph(paragraph, width, font, measure, lines);
    });
    return lines;
}

double NarrowestWidth(std::string_view text, const platform::ReportFont& font,
                      const platform::ReportMeasure& measure) {
    double widest = 0;
    ForEachParagraph(text, [&](std::string_view paragraph) {
        for (const TextPiece& piece : BreakablePieces(paragraph)) {
            widest = std::max(widest, measure.TextWidth(piece.text, font));
        }
    });
    return widest;
}

double WidestLineWidth(std::string_view text, const platform::ReportFont& font,
                       const platform::ReportMeasure& measure) {
    double widest = 0;
    ForEachParagraph(text, [&](std::string_view paragraph) {
        widest = std::max(widest, measure.TextWidth(paragraph, font));
    });
    return widest;
}
