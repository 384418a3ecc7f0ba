#include "DuctRecord.h"

#include "NumberText.h"

namespace {

const std::vector<std::string> kColumns{
    "段",   "序号",   "本次风量(m³/h)", "累计风量(m³/h)", "设计风速(m/s)",
    "候选", "宽(mm)", "高(mm)",         "风速(m/s)",
};
constexpr int kCandidateColumn = 5;

} // namespace

DuctAddition DuctRecord::AdditionShown(const DuctSizing& after, int window) {
    DuctAddition a;
    a.airflow = after.m_airflow;
    a.total = after.m_totalAirflow;
    a.velocity = after.m_velocity;
    a.window = window;
    return a;
}

const std::vector<std::string>& DuctRecord::Columns() const {
    return kColumns;
}

int DuctRecord::DetailFirstColumn() const {
    return kCandidateColumn;
}

int DuctRecord::SectionCount() const {
    return static_cast<int>(m_history.Sections().size());
}

int DuctRecord::AdditionCount(int section) const {
    return static_cast<int>(m_history.Sections()[section].size());
}

std::vector<std::string> DuctRecord::AdditionCells(int section, int addition) const {
    const DuctAddition& a = At(section, addition);
    std::vector<std::string> cells{
        std::to_string(section + 1),       std::to_string(addition + 1),
        platform::FormatFloat(a.airflow),  platform::FormatFloat(a.total),
        platform::FormatFloat(a.velocity),
    };
    cells.resize(kColumns.size());
    return cells;
}

int DuctRecord::DetailCount(int section, int addition) const {
    return At(section, addition).window >= 0 ? kRowCount : 0;
}

std::vector<std::string> DuctRecord::DetailCells(int section, int addition, int detail) const {
    const DuctAddition& a = At(section, addition);
    std::vector<std::string> cells = AdditionCells(section, addition);
    const int row = detail + 1;
    cells.resize(kCandidateColumn);
    cells.push_back(std::to_string(row));
    cells.push_back(DuctSizing::CandidateWidth(a.window, row).text);
    cells.push_back(DuctSizing::CandidateHeight(a.window, row).text);
    cells.push_back(platform::FormatFloat(DuctSizing::CandidateVelocity(a.total, a.window, row)));
    return cells;
}
