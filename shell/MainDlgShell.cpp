// The main dialog's window behaviour that both programs share: the About item on the system
// menu, the icon, and drawing the icon while minimised.

#include "StdAfx.h"

#include "AboutDlg.h"
#include "IconPlacement.h"
#include "resource.h"

#include PROGRAM_DIALOG_HEADER

static_assert((IDM_ABOUTBOX & 0xFFF0) == IDM_ABOUTBOX, "the low four bits belong to the platform");
static_assert(IDM_ABOUTBOX < 0xF000, "the platform's own commands start at 0xF000");

BOOL CMyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ResetOnOpen();

    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    return TRUE; // the platform focuses the first control that takes it
}

void CMyDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CMyDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    const int x = CentredIconOffset(rect.Width(), cxIcon);
    const int y = CentredIconOffset(rect.Height(), cyIcon);
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CMyDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(m_hIcon);
}
