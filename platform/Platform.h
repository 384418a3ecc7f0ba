#pragma once

// Everything a program of this platform includes.

#include "CString.h"
#include "DataExchange.h"
#include "Dialog.h"
#include "DialogTemplate.h"
#include "ListBox.h"
#include "Menu.h"
#include "MessageMap.h"
#include "PaintDC.h"
#include "Resources.h"
#include "WinApp.h"
#include "WinTypes.h"
#include "Wnd.h"
