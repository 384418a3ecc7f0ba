#pragma once

// A main dialog with nothing but the shell's part, to test the shell on its own.

#include "StdAfx.h"
#include "resource.h"

class CMyDlg : public CDialog {
public:
    explicit CMyDlg(CWnd* pParent = nullptr) : CDialog(IDD_MY_DIALOG, pParent) {
        m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
    }

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap() {
        static const MessageMap map{&CDialog::GetThisMessageMap,
                                    {
                                        msg::SysCommand(&CMyDlg::OnSysCommand),
                                        msg::Paint(&CMyDlg::OnPaint),
                                        msg::QueryDragIcon(&CMyDlg::OnQueryDragIcon),
                                    }};
        return &map;
    }

    BOOL OnInitDialog() override;
    HICON m_hIcon;
    int resets = 0;
    static inline int instances = 0;

protected:
    void ResetOnOpen() {
        ++resets;
        ++instances;
    }
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
};
