/*
 * Simulates a click on the tracer column of one checker row and prints what it set off as a single
 * "# trace:" line. A temporary main window stands in for the application's, so commands posted to
 * it can be picked out of the message log. Selection logs on the model and post views show what
 * was selected. Logging and the window must be in place before the click, and both are undone
 * after the line is printed.
 */
#include "HostTrace.h"

#include <ostream>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CFrameWnd.h"
#include "CMDBCtrl.h"
#include "DB_CDataBase.h"
#include "tables/model/checker/CTBChk.h"

namespace ZynHost {

namespace {

// The application's main window while the click runs: it takes every
// command (what a host does with each is its own).
class TraceMainWnd : public CWnd {
 public:
  BOOL OnCommand(WPARAM, LPARAM) override { return TRUE; }
};

}  // namespace

int TraceCheckerRow(CTBChk* pChk, int nRow, const char* lpszEol, std::ostream& out, std::ostream& err) {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  if (!pChk || !pDoc) {
    err << "zyn-tb: --trace: no checker table is shown\n";
    return 1;
  }
  // With a row count of 13, nRows is 12, so row 13 is refused.
  const int nRows = (int)pChk->GetRowCount() - 1;  // the trailing row is no row of the table
  if (nRow > nRows) {
    err << "zyn-tb: --trace " << nRow << ": the table has " << nRows << (nRows == 1 ? " row" : " rows") << "\n";
    return 1;
  }
  TraceMainWnd main;
  if (!main.Create(nullptr, "main", WS_CHILD, CRect(0, 0, 10, 10), nullptr, 0)) {
    err << "zyn-tb: --trace: the main window could not be made\n";
    return 1;
  }
  CWinApp* pApp = AfxGetApp();
  CWnd* pOldMain = pApp->m_pMainWnd;
  pApp->m_pMainWnd = &main;
  std::vector<CViewCtrl*> views;
  for (CDataBase* pDB : {pDoc->GetMDBCtrl()->GetModelDB(), pDoc->GetMDBCtrl()->GetDBPost()})
    if (pDB) views.push_back(pDB->GetViewCtrl());
  for (CViewCtrl* v : views) v->EnableSelectLog(TRUE);
  AfxQueue::EnableLog(TRUE);

  pChk->SimulateClick((ROWCOL)nRow, CTBChk::kColTracer);
  AfxQueue::Pump();

  std::string command = "none";
  // The last matching post wins; the low 16 bits of wParam hold the command id.
  for (const AfxMessageLogEntry& e : AfxQueue::Log())
    if (e.bPosted && e.message == WM_COMMAND && e.hWnd == main.m_hWnd) command = std::to_string((UINT)(e.wParam & 0xFFFF));
  std::string selected = "none";
  // Only a view's last call counts, and the post view, coming second, overrides the model's. Lists
  // {3, 5} and {9} give "[3 5 9]"; a call with four empty lists gives "[]", not "none".
  for (CViewCtrl* v : views) {
    if (v->GetSelectLog().empty()) continue;
    const CViewCtrl::SelectCall& c = v->GetSelectLog().back();
    selected = "[";
    for (const std::vector<UINT>* a : {&c.a1, &c.a2, &c.a3, &c.a4})
      for (UINT k : *a) selected += (selected.size() > 1 ? " " : "") + std::to_string(k);
    selected += "]";
  }
  const int nRecorded = pDoc->GetTableID4Checker();
  const CCheckerCtrl* pChecker = pDoc->GetChekCtrl();
  out << "# trace: mode " << (pDoc->IsTracerMode() ? 1 : 0) << " command " << command << " recorded "
      << (nRecorded ? std::to_string(nRecorded) : std::string("none")) << " selected " << selected << " flag "
      << (pChecker ? pChecker->GetTracerFlag() : 0) << lpszEol;

  AfxQueue::EnableLog(FALSE);
  for (CViewCtrl* v : views) v->EnableSelectLog(FALSE);
  // main is a local, so the application must stop pointing at it before it goes.
  pApp->m_pMainWnd = pOldMain;
  main.DestroyWindow();
  return 0;
}

}  // namespace ZynHost
