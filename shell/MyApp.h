#pragma once

#include "StdAfx.h"

// The program's application object: runs the main dialog and ends with it.
class CMyApp : public CWinApp {
public:
    CMyApp() = default;
    ~CMyApp() override = default;

    BOOL InitInstance() override;

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();
};

extern CMyApp theApp;
