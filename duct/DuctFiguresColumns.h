#pragma once

#include "DuctRecord.h"
#include "RecordTable.h"

// The duct tool's record with each candidate's figures appended to the record's own columns:
// aspect ratio, both equivalent diameters, friction per metre and velocity pressure. An addition
// without candidates leaves them empty, as it does the candidate's own columns.
class DuctRecordWithFigures : public RecordTable {
public:
    explicit DuctRecordWithFigures(const DuctRecord& record);

    const std::vector<std::string>& Columns() const override { return m_columns; }
    int DetailFirstColumn() const override { return m_record.DetailFirstColumn(); }
    int SectionCount() const override { return m_record.SectionCount(); }
    int AdditionCount(int section) const override { return m_record.AdditionCount(section); }
    std::vector<std::string> AdditionCells(int section, int addition) const override;
    int DetailCount(int section, int addition) const override {
        return m_record.DetailCount(section, addition);
    }
    std::vector<std::string> DetailCells(int section, int addition, int detail) const override;

private:
    const DuctRecord& m_record;
    std::vector<std::string> m_columns;
};
