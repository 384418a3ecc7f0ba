#include "MerriskDlg.h"

#include "CandidateTip.h"
#include "DuctBasis.h"
#include "DuctFile.h"
#include "NumberText.h"
#include "ToolTip.h"
#include "Version.h"

#include <cmath>

static_assert(IDD_ABOUTBOX == shell::kAboutBoxTemplate && IDS_ABOUTBOX == shell::kAboutMenuString &&
                  IDR_MAINFRAME == shell::kMainIcon && IDM_ABOUTBOX == shell::kAboutCommand,
              "the shell loads the program's resources by these ids");

namespace {
const char* const kCredits = "CorvethV1.0\n"
                             "HVAC Tools 制作\n"
                             "E-mail:packages@hvactools.org\n"
                             "请多多指教!";
} // namespace

CMyDlg::CMyDlg(CWnd* pParent) : CMainDlg(CMyDlg::IDD, pParent) {
    m_airflow = 0;
    m_velocity = 0;
    m_rowVelocity.fill(0);
    m_totalAirflow = 0;
    SetBasisTables([] { return DuctBasisTables(HVAC_VERSION); });
    SetReportProgram({kDuctProgramName, HVAC_VERSION, "风管计算书"});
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
    static const MessageMap map{&CMainDlg::GetThisMessageMap,
                                {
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
    const bool adds = PassesZeroCheck();
    const DuctShown before = Shown(false);
    SizeDuct();
    m_listedWindow = adds && std::isfinite(m_side) ? WindowIndex(m_side) : -1;
    if (adds) {
        m_record.Steps().RecordAddition(DuctRecord::AdditionShown(*this, m_listedWindow), before,
                                        Shown(false));
        RecordChanged();
    }
    UpdateData(FALSE);
}

void CMyDlg::OnButton1() {
    AfxMessageBox(kCredits, 0, 0);
}

void CMyDlg::OnButton2() {
    const DuctShown before = Shown(true);
    ClearDuct();
    m_listedWindow = -1;
    UpdateData(FALSE);
    if (m_record.Steps().RecordClear(before, Shown(true))) {
        RecordChanged();
    }
}

DuctShown CMyDlg::Shown(bool withInputs) const {
    DuctShown shown{m_totalAirflow, m_rowVelocity, m_listedWindow, nullptr};
    if (withInputs) {
        CString airflowText, velocityText;
        GetDlgItemText(IDC_EDIT1, airflowText);
        GetDlgItemText(IDC_EDIT2, velocityText);
        shown.inputs = std::make_shared<const DuctInputs>(
            DuctInputs{m_airflow, m_velocity, airflowText.str(), velocityText.str()});
    }
    return shown;
}

// Puts back recorded results; the input fields keep what they show, but for a clear's inputs.
// The square side and the area are worked out anew by every calculation, so they stay.
void CMyDlg::Show(const DuctShown& shown, bool withInputs) {
    m_totalAirflow = shown.totalAirflow;
    m_rowVelocity = shown.rowVelocity;
    m_listedWindow = shown.window;
    m_widthList.ResetContent();
    m_heightList.ResetContent();
    if (m_listedWindow >= 0) {
        ListCandidates(m_listedWindow, m_widthList, m_heightList);
    }
    constexpr int kVelocityFields[kRowCount] = {IDC_EDIT3, IDC_EDIT4, IDC_EDIT5, IDC_EDIT6,
                                                IDC_EDIT7, IDC_EDIT8, IDC_EDIT9};
    for (int slot = 0; slot < kRowCount; ++slot) {
        SetDlgItemText(kVelocityFields[slot], platform::FormatFloat(m_rowVelocity[slot]).c_str());
    }
    SetDlgItemText(IDC_EDIT10, platform::FormatFloat(m_totalAirflow).c_str());
    if (withInputs && shown.inputs) {
        m_airflow = shown.inputs->airflow;
        m_velocity = shown.inputs->velocity;
        SetDlgItemText(IDC_EDIT1, shown.inputs->airflowText.c_str());
        SetDlgItemText(IDC_EDIT2, shown.inputs->velocityText.c_str());
    }
}

void CMyDlg::UndoStep() {
    if (const auto step = m_record.Steps().Undo()) {
        Show(step->before, step->kind == DuctRecord::History::StepKind::Clear);
    }
}

void CMyDlg::RedoStep() {
    if (const auto step = m_record.Steps().Redo()) {
        Show(step->after, step->kind == DuctRecord::History::StepKind::Clear);
    }
}

const CalculationKind* CMyDlg::FileKind() const {
    return &kDuctCalculation;
}

SectionAdditions CMyDlg::FileAdditions() const {
    return DuctAdditions(m_record);
}

nlohmann::ordered_json CMyDlg::NewestFileAddition() const {
    return NewestDuctAddition(m_record);
}

// The replayed record in place of this one; the results and lists as after its last step.
bool CMyDlg::ReplayFile(const CalculationDocument& document, std::string& problem,
                        std::vector<std::string>& changes) {
    std::optional<DuctReplay> replay = ReplayDuct(document, problem);
    if (!replay) {
        return false;
    }
    m_record.Steps() = std::move(replay->history);
    Show(replay->shown, false);
    changes = std::move(replay->changes);
    return true;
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

// Each candidate's width and height items and its velocity field tell its figures, worked out
// from what the lists and the field show at that moment.
void CMyDlg::AddToolTips() {
    const auto listItemTip = [this](int item) {
        // Items alternate: a candidate's side, then its "===" line.
        return item >= 0 && item % 2 == 0 ? CandidateTipOfRow(item / 2 + 1) : std::string();
    };
    platform::SetToolTip(*this, IDC_LIST2, listItemTip);
    platform::SetToolTip(*this, IDC_LIST1, listItemTip);
    static constexpr std::array<int, kRowCount> kVelocityFields{
        IDC_EDIT3, IDC_EDIT4, IDC_EDIT5, IDC_EDIT6, IDC_EDIT7, IDC_EDIT8, IDC_EDIT9};
    for (int slot = 0; slot < kRowCount; ++slot) {
        const int row = kRowOfVelocitySlot[slot];
        platform::SetToolTip(*this, kVelocityFields[slot],
                             [this, row](int) { return CandidateTipOfRow(row); });
    }
}

std::string CMyDlg::CandidateTipOfRow(int row) const {
    if (m_listedWindow < 0 || row < 1 || row > kRowCount) {
        return {};
    }
    return CandidateTip(row, CandidateWidth(m_listedWindow, row).mm,
                        CandidateHeight(m_listedWindow, row).mm, RowVelocity(row));
}
