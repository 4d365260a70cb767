// CTBFindDlg: the find dialog of the tables. It edits the one find state
// that every table of the module shares (CTBGrid::m_Find) and searches the
// grid the view gives it; it stays open between searches.
#pragma once

#include "CArray.h"
#include "CButton.h"
#include "CDlgMove.h"
#include "CEdit.h"

class CTBGrid;

class CTBFindDlg : public CDlgMove {
  DECLARE_DYNAMIC(CTBFindDlg)
 public:
  explicit CTBFindDlg(CWnd* pParent = nullptr);
  ~CTBFindDlg() override;

  // The grid searched; set before DoModal.
  CTBGrid* m_pGrid = nullptr;

  // The search the Find Next button makes: the dialog's choices into the
  // shared state, the start position from the grid, one cell further in
  // the search direction, then the grid's find.
  void FindNext();

  // One step of a search from the shared state: refresh the start
  // position from the grid, step it one row down or up, find.
  static BOOL FindNextIn(CTBGrid* pGrid);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnChangeFindText();
  void OnFindNext();

  CButton m_btnWholeWord;  // 19001
  CButton m_btnFindNext;   // 19005
  CButton m_btnMatchCase;  // 19002
  CEdit m_editText;        // 19000
  CArray<UINT, UINT> m_aDirectionRadios;  // up 19003, down 19004

  DECLARE_MESSAGE_MAP()
};
