#include "PipeFiguresColumns.h"

#include "PipeFigures.h"

namespace {

constexpr const char* kNoStandardPipe = "无（非标准尺寸）";

} // namespace

WaterRecordWithFigures::WaterRecordWithFigures(const WaterRecord& record)
    : m_record(record), m_columns(record.Columns()) {
    m_columns.insert(m_columns.end(), kVerdictFigureColumns.begin(), kVerdictFigureColumns.end());
}

std::vector<std::string> WaterRecordWithFigures::AdditionCells(int section, int addition) const {
    std::vector<std::string> cells = m_record.AdditionCells(section, addition);
    const WaterAddition& a = m_record.Steps().Sections()[section][addition];
    for (std::string& cell : VerdictFigureCells(ComputeVerdictFigures(a.total))) {
        cells.push_back(std::move(cell));
    }
    return cells;
}

std::vector<std::string> WaterRecordWithFigures::AdditionShownCells(int section,
                                                                    int addition) const {
    std::vector<std::string> cells = AdditionCells(section, addition);
    const VerdictFigures f =
        ComputeVerdictFigures(m_record.Steps().Sections()[section][addition].total);
    const size_t supplyInner = m_record.Columns().size();
    const size_t returnInner = supplyInner + 3;
    if (f.supply.status == PipeFiguresStatus::NoStandardPipe) {
        cells[supplyInner] = kNoStandardPipe;
    }
    if (f.ret.status == PipeFiguresStatus::NoStandardPipe) {
        cells[returnInner] = kNoStandardPipe;
    }
    return cells;
}

bool WaterRecordWithFigures::LatestTotal(double& total) const {
    const auto& sections = m_record.Steps().Sections();
    if (sections.empty() || sections.back().empty()) {
        return false;
    }
    total = sections.back().back().total;
    return true;
}
