#include "BasisTable.h"

#include "FixedText.h"

#include <cmath>

namespace {

// Superscript digits and minus for the power of ten.
std::string Superscript(int exponent) {
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = exponent < 0 ? "⁻" : "";
    for (char c : std::to_string(std::abs(exponent))) {
        text += kDigits[c - '0'];
    }
    return text;
}

} // namespace

std::string ConstantText(const BasisConstant& constant) {
    const double shown = constant.exponent == 0
                             ? constant.value
                             : constant.value / std::pow(10.0, constant.exponent);
    std::string text =
        constant.decimals >= 0 ? FixedText(shown, constant.decimals) : ShortText(shown);
    if (constant.exponent != 0) {
        text += "×10" + Superscript(constant.exponent);
    }
    return text;
}

BasisTable ConstantsTable(const std::string& title, const std::vector<BasisConstant>& constants) {
    BasisTable table{title, {"名称", "符号", "数值", "单位", "来源"}, {}};
    for (const BasisConstant& c : constants) {
        table.rows.push_back({c.name, c.symbol, ConstantText(c), c.unit, c.source});
    }
    return table;
}
