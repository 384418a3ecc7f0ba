// Tolvane: sums water flows and names the pipe size. The program's one application object.

#include "MyApp.h"
#include "TolvaneDlg.h"

CMyApp theApp(RunMainDialog<CMyDlg>);
