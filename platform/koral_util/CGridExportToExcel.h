// CGridExportToExcel: writes the cells a table grid shows into an .xlsx
// workbook, one worksheet per export.
//
// What goes out: the displayed cells in display order. For a result grid
// (CTBCore) its header rows with the covered group titles merged, the pre
// rows, the records in their shown order (every row of a multi-row record),
// the post rows with their covered cells merged; for any other table grid
// the title row and the data rows (the empty append row left out). Hidden
// rows, hidden and zero-width columns and the result grid's own position
// column stay out. A cell that holds a number is written as a number with
// its column's notation and decimals as the number format; anything else
// is written as the text shown.
//
// Where it goes: only to the path the host's save step gave
// (SetOutputPath), never to one taken from a cell or a caption. Without a
// path nothing is written and a message says so. OpenWorkbook keeps one
// workbook open so that each export adds a sheet to it; CloseWorkbook
// writes it. Rows over a sheet's limit continue on further sheets (the
// header rows repeated), so nothing is cut.
//
// The workbook is written in constant-memory mode: rows go out in order and
// only one row is held at a time.
#pragma once

#include "CString.h"
#include "gxtypes.h"

class CTBGrid;

class CGridExportToExcel {
 public:
  CGridExportToExcel() = default;
  ~CGridExportToExcel() = default;

  // One worksheet named after the caption. TRUE when it was written.
  BOOL ExportExcel(CTBGrid* pGrid, LPCSTR lpszCaption);
  // The same, with a line chart over the exported numeric columns of the
  // records, the first text column giving the categories.
  BOOL ExportExcelGraph(CTBGrid* pGrid, LPCSTR lpszCaption);

  // ---- The host's save step ---------------------------------------------
  // The file a single export writes (replacing the file). Empty: no file
  // chosen.
  static void SetOutputPath(LPCSTR lpszPath);
  static CString GetOutputPath();
  // Starts a workbook at the path that the following exports add their
  // sheets to; a workbook already open is closed first. FALSE for an empty
  // path or when the workbook cannot be started.
  static BOOL OpenWorkbook(LPCSTR lpszPath);
  // Writes the open workbook; FALSE when none is open or writing failed.
  // The workbook is written beside its path and replaces the file there
  // only once it is whole: a failed write leaves that file as it was.
  static BOOL CloseWorkbook();
  // Closes the open workbook without writing it (an export into it failed).
  static void DiscardWorkbook();
  static BOOL IsWorkbookOpen();

  // ---- Outcome ----------------------------------------------------------
  // Sheets the last export added (0 when it wrote nothing) and why the last
  // export or close failed ("path: reason"; empty after a success).
  static int GetLastSheetCount();
  static CString GetLastError();

  // The caption as a sheet name: cut to 31 characters, without []:*?/\ and
  // leading or trailing apostrophes; "Sheet1" when nothing is left.
  static CString SheetNameOf(LPCSTR lpszCaption);
  // Rows a sheet takes (the format's limit); smaller values let tests see
  // the continuation sheets. 0 restores the limit.
  static void SetRowLimit(ROWCOL nRows);
  static ROWCOL GetRowLimit();

 private:
  BOOL Export(CTBGrid* pGrid, LPCSTR lpszCaption, BOOL bChart);
};
