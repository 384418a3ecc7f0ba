#pragma once

#include "RecordTable.h"
#include "WaterRecord.h"

// The water tool's record with the pipe figures of each addition's verdict appended to the
// record's own columns: inner diameter, velocity and friction per metre of the supply pipe,
// then of the return pipe. The export leaves a cell empty where there is no figure; the record
// window says why in the supply or return inner-diameter cell (DN325).
class WaterRecordWithFigures : public RecordTable {
public:
    explicit WaterRecordWithFigures(const WaterRecord& record);

    const std::vector<std::string>& Columns() const override { return m_columns; }
    int DetailFirstColumn() const override { return static_cast<int>(m_columns.size()); }
    int SectionCount() const override { return m_record.SectionCount(); }
    int AdditionCount(int section) const override { return m_record.AdditionCount(section); }
    std::vector<std::string> AdditionCells(int section, int addition) const override;
    std::vector<std::string> AdditionShownCells(int section, int addition) const override;
    int DetailCount(int, int) const override { return 0; }
    std::vector<std::string> DetailCells(int, int, int) const override { return {}; }

    // The total of the latest addition of the current section, the one whose verdict was shown
    // last; false when the section has none.
    bool LatestTotal(double& total) const;

private:
    const WaterRecord& m_record;
    std::vector<std::string> m_columns;
};
