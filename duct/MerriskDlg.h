#pragma once

#include "StdAfx.h"

#include "DuctFiguresColumns.h"
#include "DuctRecord.h"
#include "DuctSizing.h"
#include "MainDialog.h"
#include "SizeListBox.h"
#include "resource.h"

// Merrisk's main dialog: airflow and velocity in, seven candidate duct sizes out, each with the
// velocity the running total has in it.
//
// What it gives the shell (CMainDlg): its template IDD_MY_DIALOG; its record of calculations and
// clears (DuctRecord), whose undo and redo put back the total, the seven velocities and both
// lists (and, for a clear, the airflow and velocity too) without touching what the input fields
// show otherwise.
class CMyDlg : public CMainDlg, public DuctSizing {
public:
    explicit CMyDlg(CWnd* pParent = nullptr);
    ~CMyDlg() override = default;

    enum { IDD = IDD_MY_DIALOG };

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

protected:
    SizeListBox m_heightList; // IDC_LIST1
    SizeListBox m_widthList;  // IDC_LIST2

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void ResetOnOpen() override { m_totalAirflow = 0; }

    void SizeDuct() { DuctSizing::SizeDuct(m_widthList, m_heightList); }
    void ClearDuct() { DuctSizing::ClearDuct(m_widthList, m_heightList); }

    const RecordTable& Record() const override { return m_recordWithFigures; }
    const char* RecordName() const override { return "风管计算记录"; }
    bool CanUndoStep() const override { return m_record.Steps().CanUndo(); }
    bool CanRedoStep() const override { return m_record.Steps().CanRedo(); }
    void UndoStep() override;
    void RedoStep() override;
    void AddToolTips() override;

    const CalculationKind* FileKind() const override;
    SectionAdditions FileAdditions() const override;
    nlohmann::ordered_json NewestFileAddition() const override;
    bool ReplayFile(const CalculationDocument& document, std::string& problem,
                    std::vector<std::string>& changes) override;

    void OnButton1(); // "关   于"
    void OnButton2(); // "清   空"
    void OnRadio1();  // "室外空气入口"
    void OnRadio2();  // "风机出口"
    void OnRadio3();  // "主风管"
    void OnRadio4();  // "支风管（水平）"
    void OnRadio5();  // "支风管（垂直）"

private:
    void ApplyPresetAndShow(int index);
    DuctShown Shown(bool withInputs) const;
    void Show(const DuctShown& shown, bool withInputs);

    std::string CandidateTipOfRow(int row) const;

    DuctRecord m_record;
    DuctRecordWithFigures m_recordWithFigures{m_record};
    int m_listedWindow = -1; // the window index the lists show; -1 while they are empty
};
