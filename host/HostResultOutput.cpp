// The result view's worksheets written to files through the view's own
// commands: every worksheet into one Excel workbook, the active worksheet
// into a PDF, the view's chart into a PNG.
#include <ostream>
#include <string>

#include "CGridExportToExcel.h"
#include "CTBPrintPreview.h"
#include "HostTables.h"
#include "HostUIDriver.h"
#include "CWnd.h"
#include "afxui.h"
#include "framework/CMyGXTabWnd.h"
#include "framework/TBCommandIDs.h"
#include "views/CTBPostView.h"

namespace ZynHost {

namespace {

// Going through the worksheets leaves the one that was active active again
// (a print afterwards prints it).
struct ActiveTabKeeper {
  explicit ActiveTabKeeper(CMyGXTabWnd* p) : pTabs(p), nActive(p ? p->GetActiveTab() : -1) {}
  ~ActiveTabKeeper() {
    if (pTabs && nActive >= 0 && pTabs->GetActiveTab() != nActive) {
      pTabs->ActivateTab(nActive);
      AfxQueue::Pump();
    }
  }
  CMyGXTabWnd* pTabs;
  int nActive;
};

}  // namespace

int ExportResultWorkbook(CTBPostView* pView, const std::string& path, std::ostream& err) {
  if (!CGridExportToExcel::OpenWorkbook(path.c_str())) {
    err << "zyn-tb: " << CGridExportToExcel::GetLastError().str() << "\n";
    return 1;
  }
  CMyGXTabWnd* pTabs = pView->GetTabWnd();
  const int nTabs = pTabs ? pTabs->GetTabCount() : 1;
  const ActiveTabKeeper keeper(pTabs);
  int nResult = 0;
  for (int i = 0; i < nTabs && nResult == 0; ++i) {
    if (pTabs) pTabs->ActivateTab(i);
    // A worksheet that opens its selection dialog when first shown does it
    // before it is written.
    AfxQueue::Pump();
    pView->SendMessage(WM_COMMAND, ID_TB_EXPORT_EXCEL, 0);
    if (CGridExportToExcel::GetLastSheetCount() <= 0) {
      err << "zyn-tb: worksheet " << i + 1 << " was not exported";
      const CString why = CGridExportToExcel::GetLastError();
      if (!why.IsEmpty()) err << ": " << why.str();
      err << "\n";
      nResult = 1;
    }
  }
  // A workbook missing a worksheet does not replace the file.
  if (nResult != 0) {
    CGridExportToExcel::DiscardWorkbook();
  } else if (!CGridExportToExcel::CloseWorkbook()) {
    err << "zyn-tb: " << CGridExportToExcel::GetLastError().str() << "\n";
    nResult = 1;
  }
  return nResult;
}

int PrintResultView(CTBPostView* pView, const std::string& path, std::ostream& err) {
  CTBPrintPreview::SetOutputPath(path.c_str());
  if (!pView->GetActiveGrid()) {
    err << "zyn-tb: the result view shows no table to print\n";
    return 1;
  }
  pView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
  if (CTBPrintPreview::GetLastPageCount() > 0) return 0;
  const CString why = CTBPrintPreview::GetLastError();
  err << "zyn-tb: " << (why.IsEmpty() ? path + ": nothing was printed" : why.str()) << "\n";
  return 1;
}

int DrawResultChart(CTBPostView* pView, HostUIDriver& driver, const std::string& path, std::ostream& err) {
  driver.WantChart(path);
  const size_t nProblems = driver.Problems().size();
  CMyGXTabWnd* pTabs = pView->GetTabWnd();
  const int nTabs = pTabs ? pTabs->GetTabCount() : 1;
  const ActiveTabKeeper keeper(pTabs);
  // The chart command is on the right-click menu of the worksheet it
  // belongs to; the command chosen arrives once the menu has closed.
  for (int i = 0; i < nTabs && !driver.ChartOffered(); ++i) {
    if (pTabs) pTabs->ActivateTab(i);
    AfxQueue::Pump();
    pView->SendMessage(WM_CONTEXTMENU, (WPARAM)pView->m_hWnd, MAKELPARAM(10, 20));
    AfxQueue::Pump();
  }
  if (!driver.ChartOffered()) {
    err << "zyn-tb: result view kind " << (int)pView->GetViewKind() << " has no chart\n";
    return 1;
  }
  for (size_t i = nProblems; i < driver.Problems().size(); ++i) err << "zyn-tb: " << driver.Problems()[i] << "\n";
  if (driver.Problems().size() > nProblems) return 1;
  if (!driver.ChartDrawn()) {
    err << "zyn-tb: " << path << ": the chart did not open\n";
    return 1;
  }
  return 0;
}

}  // namespace ZynHost
