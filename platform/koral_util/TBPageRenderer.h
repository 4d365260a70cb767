// Renders a table as printed pages with cairo: PDF for a print run, one PNG
// per page for a preview. The table is given as texts (what the grid shows),
// so the renderer knows nothing of grids.
#pragma once

#include <vector>

#include "afx.h"

struct TBPrintColumn {
  CString strTitle;
  int nWidthPx = 64;      // screen width; scaled to fit the page
  BOOL bRightAlign = FALSE;
};

struct TBPrintTable {
  std::vector<TBPrintColumn> columns;          // visible columns only
  std::vector<std::vector<CString>> rows;      // one text per column
};

struct TBPrintSettings {
  double dFontSize = 9.0;             // points
  // Margins in points (1/72 inch).
  double dLeft = 36, dTop = 36, dRight = 36, dBottom = 36;
  double dPageWidth = 595.0;          // A4 portrait, points
  double dPageHeight = 842.0;
  CString strFontFace = "DejaVu Sans";
  double dPngScale = 1.0;             // preview pixels per point
};

class CTBPageRenderer {
 public:
  // Rows per page for these settings (at least 1).
  static int RowsPerPage(const TBPrintSettings& s);
  // Number of pages (at least 1: an empty table prints its header).
  static int PageCount(const TBPrintTable& t, const TBPrintSettings& s);
  // Writes every page into one PDF. FALSE when the file cannot be written.
  static BOOL RenderPDF(const TBPrintTable& t, const TBPrintSettings& s, LPCSTR lpszPath);
  // Writes page i (0-based) as a PNG.
  static BOOL RenderPNG(const TBPrintTable& t, const TBPrintSettings& s, int nPage, LPCSTR lpszPath);
};
