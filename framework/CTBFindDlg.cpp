/*
 * Moves the user's search choices between the dialog's controls and the find state shared by the
 * tables, then runs the search on the grid. Opening fills the controls from that state, and a
 * search writes them back before the grid looks. The next opening therefore starts from the last
 * search made.
 */
#include "framework/CTBFindDlg.h"

#include "CDataExchange.h"
#include "CDlgUtil.h"
#include "CTBGrid.h"
#include "framework/TBCommandIDs.h"

IMPLEMENT_DYNAMIC(CTBFindDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CTBFindDlg, CDlgMove)
  ON_EN_CHANGE(IDC_TB_FIND_TEXT, OnChangeFindText)
  ON_BN_CLICKED(IDC_TB_FIND_NEXT, OnFindNext)
END_MESSAGE_MAP()

CTBFindDlg::CTBFindDlg(CWnd* pParent) : CDlgMove(IDD_TB_FIND_DLG, pParent) {
  // The order matters: index 0 means up and index 1 down, which OnInitDialog and FindNext rely on.
  m_aDirectionRadios.Add(IDC_TB_FIND_UP);
  m_aDirectionRadios.Add(IDC_TB_FIND_DOWN);
}

CTBFindDlg::~CTBFindDlg() = default;

void CTBFindDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TB_FIND_WHOLE_WORD, m_btnWholeWord);
  DDX_Control(pDX, IDC_TB_FIND_NEXT, m_btnFindNext);
  DDX_Control(pDX, IDC_TB_FIND_MATCH_CASE, m_btnMatchCase);
  DDX_Control(pDX, IDC_TB_FIND_TEXT, m_editText);
}

BOOL CTBFindDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  const STBFindStruct& state = CTBGrid::m_Find;
  m_editText.SetWindowText(state.m_strFind);
  m_btnWholeWord.SetCheck(state.m_bWholeWord ? BST_CHECKED : BST_UNCHECKED);
  // The box shows the opposite of the stored flag, so FindNext inverts it again when reading.
  m_btnMatchCase.SetCheck(state.m_bIgnoreCase ? BST_UNCHECKED : BST_CHECKED);
  CDlgUtil::CtrlRadioSetCheck(this, m_aDirectionRadios, state.m_bDownward ? 1 : 0);
  m_btnFindNext.EnableWindow(!state.m_strFind.IsEmpty());
  return TRUE;
}

void CTBFindDlg::OnChangeFindText() {
  CString text;
  m_editText.GetWindowText(text);
  m_btnFindNext.EnableWindow(!text.IsEmpty());
}

BOOL CTBFindDlg::FindNextIn(CTBGrid* pGrid) {
  if (!pGrid) return FALSE;
  STBFindStruct& state = CTBGrid::m_Find;
  pGrid->UpdateFindParam(state);
  // On from the row below (or above) the current cell: the rest of the
  // current row is what the user is looking at already.
  const long nRow = CTBGrid::FindRowStep(pGrid);
  // With a row step of 12 and a start position of 40, a downward search starts at 52 and an upward
  // one at 28.
  state.m_nStartPos += state.m_bDownward ? nRow : -nRow;
  return CTBGrid::Find(pGrid, state);
}

void CTBFindDlg::FindNext() {
  STBFindStruct& state = CTBGrid::m_Find;
  m_editText.GetWindowText(state.m_strFind);
  state.m_bWholeWord = m_btnWholeWord.GetCheck() == BST_CHECKED;
  state.m_bIgnoreCase = m_btnMatchCase.GetCheck() != BST_CHECKED;
  state.m_bDownward = CDlgUtil::CtrlRadioGetCheck(this, m_aDirectionRadios) == 1;
  FindNextIn(m_pGrid);
}

void CTBFindDlg::OnFindNext() { FindNext(); }

void CTBFindDlg::OnOK() {
  CString text;
  m_editText.GetWindowText(text);
  // An empty text keeps the dialog open and leaves the shared state untouched.
  if (text.IsEmpty()) return;
  FindNext();
  EndDialog(IDOK);
}
