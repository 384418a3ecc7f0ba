#pragma once

#include "Platform.h"
#include "ShellResources.h"

// The About box: the program's icon, name and version, and an OK button.
class CAboutDlg : public CDialog {
public:
    enum { IDD = shell::kAboutBoxTemplate };

    CAboutDlg();
    ~CAboutDlg() override = default;

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
