// CDlgUtil: helpers over dialog controls: check-list items addressed by
// their item data, radio groups given as a list of control ids, groups of
// controls and combo boxes addressed by item data.
#pragma once

#include "CArray.h"

class CWnd;
class CCheckListBox;
class CComboBox;

class CDlgUtil {
 public:
  // Check-list items by item data. The first item whose data equals
  // dwItemData is used; FALSE (or -1 for CLBGetCheck) when there is none.
  static BOOL CLBSetCheck(CCheckListBox* pList, DWORD_PTR dwItemData, int nCheck);
  static int CLBGetCheck(CCheckListBox* pList, DWORD_PTR dwItemData);
  static BOOL CLBEnable(CCheckListBox* pList, DWORD_PTR dwItemData, BOOL bEnable);

  // Radio groups: ids[i] is the radio button of index i. SetCheck checks the
  // button at nIndex and clears the others of the list (an index outside the
  // list clears all); GetCheck gives the index of the first checked button,
  // or -1.
  static void CtrlRadioSetCheck(CWnd* pDlg, const CArray<UINT, UINT>& ids, int nIndex);
  static int CtrlRadioGetCheck(CWnd* pDlg, const CArray<UINT, UINT>& ids);

  // Groups of controls.
  static void CtrlEnable(CWnd* pDlg, const CArray<UINT, UINT>& ids, BOOL bEnable);
  static void CtrlShow(CWnd* pDlg, const CArray<UINT, UINT>& ids, BOOL bShow);

  // Combo boxes by item data: selects the first item with that data (FALSE
  // and no change when none); the selected item's data, or dwDefault.
  static BOOL ComboSelectByData(CComboBox* pCombo, DWORD_PTR dwItemData);
  static DWORD_PTR ComboGetSelData(CComboBox* pCombo, DWORD_PTR dwDefault = 0);
};
