// Umbrella header of the headless class library.
#pragma once

#include "afxtypes.h"
#include "CString.h"
#include "CArray.h"
#include "CMap.h"
#include "CObject.h"
#include "CCmdTarget.h"
#include "CWnd.h"
#include "CView.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "afxui.h"
#if __has_include("afxext.h")
#include "afxext.h"
#endif
