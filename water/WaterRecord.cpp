#include "WaterRecord.h"

#include "NumberText.h"
#include "PipeVerdict.h"
#include "UnitCatalogue.h"


namespace {

constexpr const char* kTypedSource = "输入";

const std::vector<std::string> kColumns{
    "段", "序号", "来源", "本次水量(m³/h)", "累计水量(m³/h)", "供水管", "回水管",
};

} // namespace

RecordedSizes RecordedSizesFor(double total) {
    const VerdictSizes sizes = PipeVerdictSizes(total);
    switch (sizes.kind) {
    case VerdictKind::Zero:
        return {"水量为零", "水量为零"};
    case VerdictKind::Sized:
        return {"DN" + std::to_string(sizes.supplyDn), "DN" + std::to_string(sizes.returnDn)};
    default:
        return {"超出范围", "超出范围"};
    }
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
