#include "DuctFiguresColumns.h"

#include "DuctFigures.h"

DuctRecordWithFigures::DuctRecordWithFigures(const DuctRecord& record)
    : m_record(record), m_columns(record.Columns()) {
    m_columns.insert(m_columns.end(), kDuctFigureColumns.begin(), kDuctFigureColumns.end());
}

std::vector<std::string> DuctRecordWithFigures::AdditionCells(int section, int addition) const {
    std::vector<std::string> cells = m_record.AdditionCells(section, addition);
    cells.resize(m_columns.size());
    return cells;
}

std::vector<std::string> DuctRecordWithFigures::DetailCells(int section, int addition,
                                                            int detail) const {
    std::vector<std::string> cells = m_record.DetailCells(section, addition, detail);
    const DuctAddition& a = m_record.Steps().Sections()[section][addition];
    const int row = detail + 1;
    const DuctFigures figures = ComputeDuctFigures(
        DuctSizing::CandidateWidth(a.window, row).mm, DuctSizing::CandidateHeight(a.window, row).mm,
        DuctSizing::CandidateVelocity(a.total, a.window, row));
    for (std::string& cell : DuctFigureCells(figures)) {
        cells.push_back(std::move(cell));
    }
    return cells;
}
