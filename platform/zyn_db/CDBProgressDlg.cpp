#include "CDBProgressDlg.h"

int CDBProgressDlg::s_nLive = 0;

std::vector<CDBProgressDlg::Record>& CDBProgressDlg::Journal() {
  static std::vector<Record> journal;
  return journal;
}

CDBProgressDlg::CDBProgressDlg(CWnd*, int, int) : m_nIndex(Journal().size()) {
  Journal().emplace_back();
  ++s_nLive;
}

// A journal cleared while the dialog lives drops its record; the dialog
// then keeps a fresh one.
CDBProgressDlg::~CDBProgressDlg() {
  Rec().bDestroyed = TRUE;
  --s_nLive;
}

BOOL CDBProgressDlg::Create(UINT nTemplate, CWnd*) {
  Rec().nTemplate = nTemplate;
  return TRUE;
}

BOOL CDBProgressDlg::ShowWindow(int nCmdShow) {
  Rec().bShown = nCmdShow != 0;
  return TRUE;
}

void CDBProgressDlg::ResetPrg(int nCount, const CString& strText, int) {
  Rec().nCount = nCount;
  Rec().strText = strText;
  Rec().nSteps = 0;
}

void CDBProgressDlg::StepIt() { ++Rec().nSteps; }

void CDBProgressDlg::Close() { Rec().bClosed = TRUE; }
