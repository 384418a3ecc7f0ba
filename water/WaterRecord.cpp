#include "WaterRecord.h"

#include "NumberText.h"
#include "PipeVerdict.h"
#include "UnitCatalogue.h"

#include <cctype>
#include <string_view>

namespace {

constexpr const char* kTypedSource = "输入";

const std::vector<std::string> kColumns{
    "段", "序号", "来源", "本次水量(m³/h)", "累计水量(m³/h)", "供水管", "回水管",
};

// The sizes named in a verdict text, in order: "DN50", or "DN125" and "DN150".
std::vector<std::string> SizesNamedIn(std::string_view text) {
    std::vector<std::string> sizes;
    for (auto at = text.find("DN"); at != std::string_view::npos; at = text.find("DN", at + 2)) {
        auto end = at + 2;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        if (end > at + 2) {
            sizes.emplace_back(text.substr(at, end - at));
        }
    }
    return sizes;
}

} // namespace

RecordedSizes RecordedSizesFor(double total) {
    if (total == 0) {
        return {"水量为零", "水量为零"};
    }
    const std::vector<std::string> sizes = SizesNamedIn(PipeVerdict(total));
    if (sizes.empty()) {
        return {"超出范围", "超出范围"};
    }
    return {sizes.front(), sizes.back()};
}

std::string WaterRecord::SourceName(const WaterSource& source) {
    if (source.unit < 0 || source.unit >= kUnitCount) {
        return kTypedSource;
    }
    const UnitEntry& entry = kUnits[source.unit];
    std::string name = entry.caption;
    if (entry.family == UnitFamily::VariableAirVolume) {
        name += source.airSupply == AirSupply::FullFresh ? "（全新风）" : "（混合风）";
    }
    return name;
}

const std::vector<std::string>& WaterRecord::Columns() const {
    return kColumns;
}

int WaterRecord::DetailFirstColumn() const {
    return static_cast<int>(kColumns.size());
}

int WaterRecord::SectionCount() const {
    return static_cast<int>(m_history.Sections().size());
}

int WaterRecord::AdditionCount(int section) const {
    return static_cast<int>(m_history.Sections()[section].size());
}

std::vector<std::string> WaterRecord::AdditionCells(int section, int addition) const {
    const WaterAddition& a = m_history.Sections()[section][addition];
    const RecordedSizes sizes = RecordedSizesFor(a.total);
    return {
        std::to_string(section + 1),
        std::to_string(addition + 1),
        SourceName(a.source),
        platform::FormatDouble(a.contribution),
        platform::FormatDouble(a.total),
        sizes.supply,
        sizes.ret,
    };
}
