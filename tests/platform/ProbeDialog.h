#pragma once

// A small dialog that exercises the dialog manager: three radio groups, two number fields,
// a disabled field, a check box, an extra push button and a disabled list box.

#include "Platform.h"

#include <map>

inline constexpr UINT IDD_PROBE = 200;
inline constexpr UINT IDD_EMPTY = 201;
inline constexpr int IDC_A1 = 3001, IDC_A2 = 3002, IDC_B1 = 3003, IDC_B2 = 3004;
inline constexpr int IDC_CHECK = 3005, IDC_C1 = 3006, IDC_C2 = 3007;
inline constexpr int IDC_DOUBLE = 3010, IDC_FLOAT = 3011, IDC_LOCKED = 3012;
inline constexpr int IDC_OTHER = 3020, IDC_LIST = 3030;
inline constexpr UINT ID_UNHANDLED = 0x7001;

class ProbeDialog : public CDialog {
public:
    ProbeDialog() : CDialog(IDD_PROBE) {}

    double m_double = 7;
    float m_float = 3;
    float m_locked = 0;
    CListBox m_list;
    std::map<int, int> clicks;
    int okPresses = 0;

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_LIST, m_list);
        DDX_Text(pDX, IDC_DOUBLE, m_double);
        DDV_MinMaxDouble(pDX, m_double, 0., 400.);
        DDX_Text(pDX, IDC_FLOAT, m_float);
        DDV_MinMaxFloat(pDX, m_float, 1.f, 50000.f);
        DDX_Text(pDX, IDC_LOCKED, m_locked);
    }
    void OnOK() override { ++okPresses; }

private:
    void OnA1() { ++clicks[IDC_A1]; }
    void OnA2() { ++clicks[IDC_A2]; }
    void OnB1() { ++clicks[IDC_B1]; }
    void OnCheck() { ++clicks[IDC_CHECK]; }
    void OnOther() { ++clicks[IDC_OTHER]; }
};

inline const MessageMap* ProbeDialog::GetThisMessageMap() {
    static const MessageMap map{&CDialog::GetThisMessageMap,
                                {
                                    msg::Clicked(IDC_A1, &ProbeDialog::OnA1),
                                    msg::Clicked(IDC_A2, &ProbeDialog::OnA2),
                                    msg::Clicked(IDC_B1, &ProbeDialog::OnB1),
                                    msg::Clicked(IDC_CHECK, &ProbeDialog::OnCheck),
                                    msg::Clicked(IDC_OTHER, &ProbeDialog::OnOther),
                                }};
    return &map;
}

// The application object of the platform tests; it counts the commands that reach it.
class ProbeApp : public CWinApp {
public:
    int helpCommands = 0;
    int unhandledCommands = 0;
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap() {
        static const MessageMap map{&CWinApp::GetThisMessageMap,
                                    {
                                        msg::Command(ID_HELP, &ProbeApp::OnHelpCommand),
                                        msg::Command(ID_UNHANDLED, &ProbeApp::OnUnhandled),
                                    }};
        return &map;
    }

private:
    void OnHelpCommand() { ++helpCommands; }
    void OnUnhandled() { ++unhandledCommands; }
};

extern ProbeApp g_probeApp;
