// Dialogs, controls, menus, resources, drawing and the extension-module
// stand-in; included by the umbrella headers afx.h and afxwin.h.
#pragma once

#include "AfxExtension.h"
#include "AfxResource.h"
#include "CButton.h"
#include "CCheckListBox.h"
#include "CComboBox.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CGdiObject.h"
#include "CList.h"
#include "CListBox.h"
#include "CMenu.h"
#include "CScriptedUIDriver.h"
#include "CStatic.h"
#include "CTabCtrl.h"
#include "CToolTipCtrl.h"
