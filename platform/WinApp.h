#pragma once

#include "MessageMap.h"
#include "WinTypes.h"

#include <string>

class CWnd;

// The program's one application object. The platform's start-up calls InitInstance once and
// ends the program when it returns FALSE.
class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int Run(); // the message loop, for programs whose InitInstance returns TRUE

    HICON LoadIcon(UINT id) const;
    void OnHelp(); // there is no help file: nothing to show

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

    CWnd* m_pMainWnd = nullptr;
    std::string m_appName; // captions message boxes; by default the program file's name

protected:
    BOOL Enable3dControls() { return TRUE; } // controls always draw in three dimensions here
};

CWinApp* AfxGetApp();
BOOL AfxEnableControlContainer();
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int GetSystemMetrics(int index);
