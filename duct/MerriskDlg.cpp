#include "MerriskDlg.h"

namespace {
const char* const kCredits = "CorvethV1.0\n"
                             "南京暖通设计室 王建华 制作\n"
                             "E-mail:wangjianhua@example.com\n"
                             "请多多指教!";
} // namespace

CMyDlg::CMyDlg(CWnd* pParent) : CDialog(CMyDlg::IDD, pParent) {
    m_airflow = 0;
    m_velocity = 0;
    m_rowVelocity.fill(0);
    m_totalAirflow = 0;
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

void CMyDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST1, m_heightList);
    DDX_Control(pDX, IDC_LIST2, m_widthList);
    DDX_Text(pDX, IDC_EDIT1, m_airflow);
    DDV_MinMaxFloat(pDX, m_airflow, 1.f, 50000.f);
    DDX_Text(pDX, IDC_EDIT2, m_velocity);
    DDV_MinMaxFloat(pDX, m_velocity, 0.5f, 15.f);
    DDX_Text(pDX, IDC_EDIT3, m_rowVelocity[0]);
    DDX_Text(pDX, IDC_EDIT4, m_rowVelocity[1]);
    DDX_Text(pDX, IDC_EDIT5, m_rowVelocity[2]);
    DDX_Text(pDX, IDC_EDIT6, m_rowVelocity[3]);
    DDX_Text(pDX, IDC_EDIT7, m_rowVelocity[4]);
    DDX_Text(pDX, IDC_EDIT8, m_rowVelocity[5]);
    DDX_Text(pDX, IDC_EDIT9, m_rowVelocity[6]);
    DDX_Text(pDX, IDC_EDIT10, m_totalAirflow);
}

const MessageMap* CMyDlg::GetThisMessageMap() {
    static const MessageMap map{&CDialog::GetThisMessageMap,
                                {
                                    msg::SysCommand(&CMyDlg::OnSysCommand),
                                    msg::Paint(&CMyDlg::OnPaint),
                                    msg::QueryDragIcon(&CMyDlg::OnQueryDragIcon),
                                    msg::Clicked(IDC_BUTTON1, &CMyDlg::OnButton1),
                                    msg::Clicked(IDC_BUTTON2, &CMyDlg::OnButton2),
                                    msg::Clicked(IDC_RADIO1, &CMyDlg::OnRadio1),
                                    msg::Clicked(IDC_RADIO2, &CMyDlg::OnRadio2),
                                    msg::Clicked(IDC_RADIO3, &CMyDlg::OnRadio3),
                                    msg::Clicked(IDC_RADIO4, &CMyDlg::OnRadio4),
                                    msg::Clicked(IDC_RADIO5, &CMyDlg::OnRadio5),
                                }};
    return &map;
}

// "累计计算": adds the airflow and sizes the duct. It never closes the dialog.
void CMyDlg::OnOK() {
    UpdateData(TRUE); // the total comes back from its field, as shown
    SizeDuct();
    UpdateData(FALSE);
}

void CMyDlg::OnButton1() {
    AfxMessageBox(kCredits, 0, 0);
}

void CMyDlg::OnButton2() {
    ClearDuct();
    UpdateData(FALSE);
}

// Only the first preset takes the fields in first; the others show the airflow as last taken.
void CMyDlg::OnRadio1() {
    UpdateData(TRUE);
    ApplyPresetAndShow(0);
}
void CMyDlg::OnRadio2() {
    ApplyPresetAndShow(1);
}
void CMyDlg::OnRadio3() {
    ApplyPresetAndShow(2);
}
void CMyDlg::OnRadio4() {
    ApplyPresetAndShow(3);
}
void CMyDlg::OnRadio5() {
    ApplyPresetAndShow(4);
}

void CMyDlg::ApplyPresetAndShow(int index) {
    ApplyPreset(kVelocityPresets[index]);
    UpdateData(FALSE);
}
