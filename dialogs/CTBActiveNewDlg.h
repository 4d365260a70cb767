// CTBActiveNewDlg: the output-options dialog in which the user chooses what
// a result table shows: objects (a number list, or picked by attribute),
// member names, stories, load cases, section positions, steps and a
// table-specific list. It edits the selection record m_ActiveParam that its
// caller filled; only the columns whose flags are set appear, and the
// dialog narrows to them. OK writes the shown columns' choices back and
// never refuses.
#pragma once

#include "CArray.h"
#include "CCheckListBox.h"
#include "CComboBox.h"
#include "CDlgMove.h"
#include "CListBox.h"
#include "CStatic.h"
#include "CToolTipCtrl.h"
#include "dialogs/CTBNodeElemSelEdit.h"
#include "framework/TB_ACTIVE_PARAM.h"

class CDBDoc;
class CMDBCtrl;
class CDataBase;

class CTBActiveNewDlg : public CDlgMove {
  DECLARE_DYNAMIC(CTBActiveNewDlg)
 public:
  enum {
    IDD = 19036,
    IDC_ATTR_VALUES = 19001,
    IDC_LOADCASES = 19002,
    IDC_PARTS = 19004,
    IDC_LOADCASES_CAPTION = 19005,
    IDC_STEPS = 19006,
    IDC_PARTS_CAPTION = 19007,
    IDC_ATTR_CAPTION = 19008,
    IDC_ATTR_FRAME = 19009,
    IDC_STEPS_CAPTION = 19010,
    IDC_CUSTOM_CAPTION = 19011,
    IDC_OBJECTS_CAPTION = 19012,
    IDC_STORIES_CAPTION = 19013,
    IDC_STORIES = 19014,
    IDC_CUSTOM = 19015,
    // The member-name column is made when the dialog opens; its ids are
    // free in the template.
    IDC_MEMBNAMES_CAPTION = 19016,
    IDC_MEMBNAMES = 19017,
    IDC_ALL = 19019,
    IDC_NONE = 19020,
    IDC_INVERT = 19021,
    IDC_PREVIOUS = 19022,
    IDC_OBJECT_KIND = 19023,
    IDC_ATTR = 19024,
    IDC_ADD = 19025,
    IDC_DELETE = 19026,
    IDC_REPLACE = 19027,
    IDC_NUMBERS = 19028,
    IDC_INTERSECT = 19029,
  };
  // Columns, left to right.
  enum { COL_OBJECTS, COL_MEMBNAMES, COL_STORIES, COL_LOADCASES, COL_PARTS, COL_STEPS, COL_CUSTOM, COL_COUNT };
  // The attribute operations on the number list.
  enum { OP_ADD = 1, OP_INTERSECT = 2, OP_DELETE = 3, OP_REPLACE = 4 };

  explicit CTBActiveNewDlg(CWnd* pParentWnd = nullptr);
  ~CTBActiveNewDlg() override;

  // The table's module, 0 for every module (set by the caller).
  int m_nModuleKey = 0;
  TB_ACTIVE_PARAM m_ActiveParam;

  // The objects column's number texts: the one shown last set and the one
  // before it.
  const CString& GetCurrentText() const { return m_strCurText; }
  const CString& GetPreviousText() const { return m_strPrevText; }
  CToolTipCtrl& GetToolTip() { return m_tip; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Handlers.
  void OnAll();
  void OnNone();
  void OnInvert();
  void OnPrevious();
  void OnAdd() { ApplyAttrOperation(OP_ADD); }
  void OnDelete() { ApplyAttrOperation(OP_DELETE); }
  void OnReplace() { ApplyAttrOperation(OP_REPLACE); }
  void OnIntersect() { ApplyAttrOperation(OP_INTERSECT); }
  void OnSelChangeAttr();
  void OnKillFocusNumbers();

  // Opening.
  void AddMembNameColumn();
  void LayoutColumns();
  void FillObjects();
  void FillAttributes();
  void FillAttrValues(int nAttr);
  void FillCheckColumn(int nCol);
  void FillLoadCases();
  // The check list and the flag of a check-list column.
  CCheckListBox* ListOf(int nCol);
  int IsShown(int nCol) const;

  // Number list.
  void SetNumberText(CString strText);
  void ParseNumberText(const CString& strText, CArray<UINT, UINT>& keys) const;
  void ApplyAttrOperation(int nOperation);

  // OK.
  void ApplyCheckColumn(int nCol);

  // Tooltip of the load-case list.
  void UpdateLoadCaseTip(const MSG* pMsg);

  CCheckListBox m_listCustom, m_listSteps, m_listParts, m_listLoadCases, m_listStories, m_listMembNames;
  CStatic m_capCustom, m_capSteps, m_capParts, m_capLoadCases, m_capStories, m_capMembNames;
  CListBox m_listAttrValues;
  CComboBox m_comboAttr;
  CTBNodeElemSelEdit m_editNumbers;
  CComboBox m_comboKind;
  CStatic m_capObjects;

  CDBDoc* m_pDoc = nullptr;
  CMDBCtrl* m_pMDBCtrl = nullptr;

  // Control groups: each hides, enables and moves a column at once.
  CArray<UINT, UINT> m_aGroup[COL_COUNT];
  CArray<UINT, UINT> m_aButtons;
  int m_nListLeft[COL_COUNT] = {};

  CString m_strCurText, m_strPrevText;
  CToolTipCtrl m_tip;

  DECLARE_MESSAGE_MAP()
};
