#include "dialogs/CTBQ0FDlg.h"

#include <algorithm>

#include "CDBLib.h"
#include "CStoryResultPost.h"
#include "dialogs/CTBQ0Grid.h"

IMPLEMENT_DYNAMIC(CTBQ0FDlg, CDlgMove)

CArray<UINT> CTBQ0FDlg::s_LoadKeys;
CArray<int> CTBQ0FDlg::s_CombTypes;

CTBQ0FDlg::CTBQ0FDlg(CWnd* pParent) : CDlgMove(IDD, pParent) {}

CTBQ0FDlg::~CTBQ0FDlg() { delete m_pGrid; }

int CTBQ0FDlg::SetLoadCase(CArray<UINT>& keys, CArray<int>& loadCaseTypes) {
  s_LoadKeys.RemoveAll();
  s_CombTypes.RemoveAll();
  const int n = (int)std::min(keys.GetSize(), loadCaseTypes.GetSize());
  for (int i = 0; i < n; ++i) {
    int nCombType = 1;
    if (!CDBLib::GetLoadCombTypeByLoadCaseType(loadCaseTypes[i], nCombType)) return 0;
    s_LoadKeys.Add(keys[i]);
    s_CombTypes.Add(nCombType);
  }
  return 1;
}

BOOL CTBQ0FDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_pGrid = new CTBQ0Grid;
  m_pGrid->SubclassDlgItem(IDC_GRID, this);
  m_pGrid->InitGrid();
  return TRUE;
}

void CTBQ0FDlg::OnOK() {
  if (!m_pGrid || !m_pGrid->SaveFactors()) return;
  CStoryResultPost post;
  post.Remake02Q0Data();
  EndDialog(IDOK);
}
