#pragma once

#include "CString.h"
#include "MessageMap.h"
#include "WinTypes.h"

#include <string>
#include <vector>

class CWnd;

// What the program's command line asks for: the first argument that is no option names a file
// to open. Options (arguments starting with '-') are passed to ParseParam without the '-'.
class CCommandLineInfo {
public:
    virtual ~CCommandLineInfo() = default;
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    CString m_strFileName;
};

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
    // Hands every argument of the command line to `info`, in order.
    void ParseCommandLine(CCommandLineInfo& info) const;
    // The arguments after the program's name that the toolkit did not take for itself.
    void SetArguments(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    void OnHelp(); // there is no help file: nothing to show

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

    CWnd* m_pMainWnd = nullptr;
    std::string m_appName; // captions message boxes; by default the program file's name

protected:
    std::vector<std::string> m_arguments;

    BOOL Enable3dControls() { return TRUE; } // controls always draw in three dimensions here
};

CWinApp* AfxGetApp();
BOOL AfxEnableControlContainer();
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int GetSystemMetrics(int index);
