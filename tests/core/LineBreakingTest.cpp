#include "LineBreaking.h"
#include "ReportMeasureFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const platform::ReportFont kTen{10, false}; // 4 mm a Han character, 2 mm any other

std::vector<std::string> Texts(const std::vector<TextPiece>& pieces) {
    std::vector<std::string> texts;
    for (const TextPiece& p : pieces) {
        texts.push_back((p.spaceBefore ? "_" : "") + p.text);
    }
    return texts;
}

TEST(LineBreaking, PiecesBreakBetweenHanCharactersAndKeepWordsAndPunctuationWhole) {
    const struct {
        const char* text;
        std::vector<std::string> pieces; // "_" marks a space before the piece
    } cases[] = {
        {"本次风量(m³/h)", {"本", "次", "风", "量", "(m³/h)"}},
        {"DBFP8（全新风）", {"DBFP8", "（全", "新", "风）"}},
        {"R = λ / d · ρv² / 2", {"R", "_=", "_λ", "_/", "_d", "_·", "_ρv²", "_/", "_2"}},
        {"15.06×10⁻⁶", {"15.06×10⁻⁶"}},
        {"120～2000 mm", {"120～", "2000", "_mm"}},
        {"无，则不给出。", {"无，", "则", "不", "给", "出。"}},
        {"  前后 空格  ", {"前", "后", "_空", "格"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Texts(BreakablePieces(c.text)), c.pieces) << c.text;
    }
}

TEST(LineBreaking, LinesFillTheWidthAndBreakOnlyWhereAllowed) {
    const FakeMeasure measure;
    const struct {
        const char* text;
        double width;
        std::vector<std::string> lines;
    } cases[] = {
        {"供水管内径(mm)", 100, {"供水管内径(mm)"}},    // fits: unchanged
        {"供水管内径(mm)", 20, {"供水管内径", "(mm)"}}, // 5 Han = 20 mm
        {"供水管内径(mm)", 12, {"供水管", "内径", "(mm)"}},
        {"R = λ / d", 8, {"R =", "λ /", "d"}}, // a space at a break goes
        {"甲\n乙丙", 100, {"甲", "乙丙"}},     // the text's own line breaks
        {"", 10, {""}},
        {"1234567890", 8, {"1234", "5678", "90"}}, // a word wider than the line
        {"（全新风）", 8, {"（全", "新", "风）"}}, // brackets stay with their text
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BreakLines(c.text, c.width, kTen, measure), c.lines) << c.text;
    }
}

TEST(LineBreaking, NarrowestIsTheWidestUnbreakablePieceWidestTheLongestLine) {
    const FakeMeasure measure;
    EXPECT_DOUBLE_EQ(NarrowestWidth("本次风量(m³/h)", kTen, measure), 12); // "(m³/h)"
    EXPECT_DOUBLE_EQ(WidestLineWidth("本次风量(m³/h)", kTen, measure), 28);
    EXPECT_DOUBLE_EQ(WidestLineWidth("甲乙\n1", kTen, measure), 8);
    EXPECT_DOUBLE_EQ(NarrowestWidth("", kTen, measure), 0);
}

TEST(LineBreaking, BrokenUtf8IsCarriedThroughByteByByte) {
    const FakeMeasure measure;
    const std::string broken = "ab\xE6\x9C"; // a Han character cut short
    const std::vector<std::string> lines = BreakLines(broken, 100, kTen, measure);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], broken);
    std::string joined;
    for (const TextPiece& p : BreakablePieces(broken)) {
        joined += p.text;
    }
    EXPECT_EQ(joined, broken);
}

} // namespace
