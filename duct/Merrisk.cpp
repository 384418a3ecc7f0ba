// Merrisk: sums airflows and lists candidate duct sizes. The program's one application object.

#include "MerriskDlg.h"
#include "MyApp.h"

CMyApp theApp(RunMainDialog<CMyDlg>);
