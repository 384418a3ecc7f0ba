#include "AboutDlg.h"

CAboutDlg::CAboutDlg() : CDialog(CAboutDlg::IDD) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

const MessageMap* CAboutDlg::GetThisMessageMap() {
    static const MessageMap map{&CDialog::GetThisMessageMap, {}};
    return &map;
}
