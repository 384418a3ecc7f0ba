#pragma once

#include "WinTypes.h"

class CWnd;

// One run of data exchange between a dialog's members and its controls.
class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    BOOL m_bSaveAndValidate; // TRUE: controls to members, with checks
    CWnd* m_pDlgWnd;

    // Shows the failure, puts the focus on the last exchanged field with its text selected and
    // stops the exchange: later DDX_ and DDV_ calls of this run do nothing.
    void Fail(LPCTSTR message);
    bool Failed() const { return m_failed; }
    int LastControl() const { return m_lastControl; }
    void SetLastControl(int id) { m_lastControl = id; }

private:
    bool m_failed = false;
    int m_lastControl = 0;
};

void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Text(CDataExchange* pDX, int id, float& value);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minValue, double maxValue);
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minValue, float maxValue);
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
