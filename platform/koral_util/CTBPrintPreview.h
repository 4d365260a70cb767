// Printing of the active grid: a print run writes every page into a PDF,
// a preview writes the same pages as PNG files. The output file names come
// from the caller (the host's save step), never from cell texts.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "CTBGrid.h"
#include "TBPageRenderer.h"

class CView;
class CPrintInfo;

class CTBPrintPreview {
 public:
  // Standard font size of the grid during a real print run (points).
  static int m_nPrintFontSize;

  // Four print margins in points (1/72 inch), in the order the views put
  // into the grid's margin fields: values 1-3 go to fields 2-4 (left,
  // bottom, right) and value 4 to field 1 (top).
  static void GetMarginDPUnit(int& nLeft, int& nBottom, int& nRight, int& nTop);
  static void SetMarginDPUnit(int nLeft, int nBottom, int nRight, int nTop);

  // Where the next print run / preview writes. A preview of n pages writes
  // <base>-1.png ... <base>-n.png for the base "<base>.png".
  static void SetOutputPath(LPCSTR lpszPdfPath);
  static void SetPreviewPath(LPCSTR lpszPngPath);
  static CString GetOutputPath();
  static CString GetPreviewPath();

  // The print dialog (answered by the caller's settings): TRUE when an
  // output file is set. Recorded.
  static BOOL OnPreparePrinting(CView* pView, CPrintInfo* pInfo);
  // Preview of the view's active grid (CTBViewBase::GetActiveTBGrid).
  static BOOL OnFilePrintPreview(CView* pView);
  // No effect; kept because the views call it around printing.
  static void EnableDivideByZero(BOOL bEnable = TRUE) {}

  // The pages of a grid as texts: visible columns (not hidden, width > 0,
  // the row header left out), the header row, every data row that is not
  // hidden, as the grid shows them.
  static void BuildPrintTable(CGXGridCore* pGrid, TBPrintTable& table);
  // The same for the renderer alone: a grid that gives its rows on demand
  // (TBPrintTable::walkRows, a result grid) leaves them there, so a print
  // holds one page's rows, not the table's.
  static void BuildPagedTable(CGXGridCore* pGrid, TBPrintTable& table);
  // The same in two steps, for a writer that streams the rows: the printed
  // columns (their grid columns in cols), then each printed row's texts in
  // turn (one vector, refilled for every row; the callback may move them).
  static void BuildPrintColumns(CGXGridCore* pGrid, std::vector<TBPrintColumn>& columns, std::vector<ROWCOL>& cols);
  static void ForEachPrintRow(CGXGridCore* pGrid, const std::vector<ROWCOL>& cols,
                              const std::function<void(std::vector<CString>&)>& f);
  // The same rows' texts as views into one buffer made for each row (valid
  // during the call), for a writer that copies them on.
  static void ForEachPrintRowText(CGXGridCore* pGrid, const std::vector<ROWCOL>& cols,
                                  const std::function<void(const std::vector<std::string_view>&)>& f);
  // Settings of a grid: its standard font size, its margins, and the
  // caption and file name of the view and document it shows.
  static void BuildSettings(CGXGridCore* pGrid, TBPrintSettings& s);
  // Number of pages written, 0 on failure (then GetLastError says why).
  static int PrintGrid(CGXGridCore* pGrid, LPCSTR lpszPdfPath);
  static int PreviewGrid(CGXGridCore* pGrid, LPCSTR lpszPngPath);
  // The outcome of the last print run or preview: pages written (0 when it
  // failed or, since the last print dialog, none was made) and the reason
  // of a failure ("path: reason").
  static int GetLastPageCount();
  static CString GetLastError();

  static int GetPrepareCount();
  static int GetPreviewCount();
};
