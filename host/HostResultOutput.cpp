// The result view's worksheets written to files through the view's own
// commands: every worksheet into one Excel workbook, the active worksheet
// into a PDF.
#include <ostream>
#include <string>

#include "CGridExportToExcel.h"
#include "CTBPrintPreview.h"
#include "HostTables.h"
#include "CWnd.h"
#include "afxui.h"
#include "framework/CMyGXTabWnd.h"
#include "framework/TBCommandIDs.h"
#include "views/CTBPostView.h"

namespace ZynHost {

int ExportResultWorkbook(CTBPostView* pView, const std::string& path, std::ostream& err) {
  if (!CGridExportToExcel::OpenWorkbook(path.c_str())) {
    err << "zyn-tb: " << CGridExportToExcel::GetLastError().str() << "\n";
    return 1;
  }
  CMyGXTabWnd* pTabs = pView->GetTabWnd();
  const int nTabs = pTabs ? pTabs->GetTabCount() : 1;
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

}  // namespace ZynHost
