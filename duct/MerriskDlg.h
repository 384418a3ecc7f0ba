#pragma once

#include "StdAfx.h"

#include "DuctSizing.h"
#include "SizeListBox.h"
#include "resource.h"

// Merrisk's main dialog: airflow and velocity in, seven candidate duct sizes out, each with the
// velocity the running total has in it.
class CMyDlg : public CDialog, public DuctSizing {
public:
    explicit CMyDlg(CWnd* pParent = nullptr);
    ~CMyDlg() override = default;

    enum { IDD = IDD_MY_DIALOG };

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

protected:
    SizeListBox m_heightList; // IDC_LIST1
    SizeListBox m_widthList;  // IDC_LIST2
    HICON m_hIcon;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void ResetOnOpen() { m_totalAirflow = 0; }

    void SizeDuct() { DuctSizing::SizeDuct(m_widthList, m_heightList); }
    void ClearDuct() { DuctSizing::ClearDuct(m_widthList, m_heightList); }

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

    void OnButton1(); // "关   于"
    void OnButton2(); // "清   空"
    void OnRadio1();  // "室外空气入口"
    void OnRadio2();  // "风机出口"
    void OnRadio3();  // "主风管"
    void OnRadio4();  // "支风管（水平）"
    void OnRadio5();  // "支风管（垂直）"

private:
    void ApplyPresetAndShow(int index);
};
