// CTBQ0FDlg: the user-defined 0.2Q0 adjustment factor dialog (template
// 19164): one CTBQ0Grid over the load cases set with SetLoadCase. OK saves
// the factors in one transaction and has the story results rebuild their
// 0.2Q0 data; a refused save keeps the dialog open.
#pragma once

#include "CArray.h"
#include "CDlgMove.h"

class CTBQ0Grid;

class CTBQ0FDlg : public CDlgMove {
  DECLARE_DYNAMIC(CTBQ0FDlg)
 public:
  enum { IDD = 19164, IDC_GRID = 19082 };

  explicit CTBQ0FDlg(CWnd* pParent = nullptr);
  ~CTBQ0FDlg() override;

  // Replaces the module-wide lists with the load keys and the combination
  // types of their load-case types; 0 at the first type that has none (the
  // pairs before it kept), else 1.
  static int SetLoadCase(CArray<UINT>& keys, CArray<int>& loadCaseTypes);

  // The load cases shown, shared by every instance.
  static CArray<UINT> s_LoadKeys;
  static CArray<int> s_CombTypes;

  CTBQ0Grid* GetGrid() const { return m_pGrid; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

  CTBQ0Grid* m_pGrid = nullptr;
};
