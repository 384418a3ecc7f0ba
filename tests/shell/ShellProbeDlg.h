#pragma once

// A main dialog with nothing but the shell's part, to test the shell on its own.

#include "MainDialog.h"
#include "RecordTable.h"
#include "StdAfx.h"
#include "resource.h"

// A record that holds one empty section and never changes.
class EmptyRecord : public RecordTable {
public:
    const std::vector<std::string>& Columns() const override { return m_columns; }
    int DetailFirstColumn() const override { return 1; }
    int SectionCount() const override { return 1; }
    int AdditionCount(int) const override { return 0; }
    std::vector<std::string> AdditionCells(int, int) const override { return {}; }
    int DetailCount(int, int) const override { return 0; }
    std::vector<std::string> DetailCells(int, int, int) const override { return {}; }

private:
    std::vector<std::string> m_columns{"序号"};
};

class CMyDlg : public CMainDlg {
public:
    explicit CMyDlg(CWnd* pParent = nullptr) : CMainDlg(IDD_MY_DIALOG, pParent) {}

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap() {
        static const MessageMap map{&CMainDlg::GetThisMessageMap, {}};
        return &map;
    }

    using CMainDlg::m_hIcon;
    int resets = 0;
    int undos = 0;
    int redos = 0;
    bool canUndo = false;
    bool canRedo = false;
    static inline int instances = 0;

protected:
    void ResetOnOpen() override {
        ++resets;
        ++instances;
    }
    const RecordTable& Record() const override { return m_record; }
    const char* RecordName() const override { return "探针记录"; }
    bool CanUndoStep() const override { return canUndo; }
    bool CanRedoStep() const override { return canRedo; }
    void UndoStep() override { ++undos; }
    void RedoStep() override { ++redos; }

private:
    EmptyRecord m_record;
};
