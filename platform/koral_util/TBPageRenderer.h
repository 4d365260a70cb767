// Renders a table as printed pages with cairo: PDF for a print run, one PNG
// per page for a preview. The table is given as texts (what the grid shows),
// so the renderer knows nothing of grids.
//
// Texts are never cut: a column is as wide as its widest text (and the
// longest word or unit of its title, which wraps within the column); a
// covered cell's text needs only the room of all its columns together. A table
// wider than a portrait page turns to landscape; wider still, its columns
// continue on further pages, the key columns repeated on each. Only a single
// text wider than a whole page is shortened, at its end, with an ellipsis.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "afx.h"

struct TBPrintColumn {
  CString strTitle;
  int nWidthPx = 64;      // screen width; kept when the page has room for it
  BOOL bRightAlign = FALSE;
  BOOL bKey = FALSE;      // repeated on every page of a table split by columns
  int nLeadPx = 0;        // screen pixels kept free left of every text (a cell picture's place)
};

// Cells of one row covered into one (a title over a block of rows): the
// text of the first column shows across the columns, as on the screen.
struct TBPrintSpan {
  size_t nRow = 0;
  size_t nFirst = 0, nLast = 0;  // printed columns, nFirst < nLast
  BOOL bCenter = FALSE;
};

// A walk over a table's rows in order: each row's texts, one per column,
// valid during the call.
using TBPrintRowWalk = std::function<void(const std::function<void(const std::vector<std::string_view>&)>&)>;

struct TBPrintTable {
  std::vector<TBPrintColumn> columns;          // visible columns only
  std::vector<std::vector<CString>> rows;      // one text per column
  std::vector<TBPrintSpan> spans;              // by row, then column; never overlapping
  // When set, the rows come from this walk instead of rows (which stays
  // empty), made again for every walk: the layout walks them once to
  // measure, a print once more to draw, holding one page's rows at a time.
  // A table of millions of rows is printed without holding its texts.
  TBPrintRowWalk walkRows;
};

struct TBPrintSettings {
  double dFontSize = 9.0;             // points
  // Margins in points (1/72 inch).
  double dLeft = 36, dTop = 36, dRight = 36, dBottom = 36;
  double dPageWidth = 595.0;          // A4 portrait, points
  double dPageHeight = 842.0;
  CString strFontFace = "DejaVu Sans";
  double dPngScale = 1.0;             // preview pixels per point
  // Printed at the top of every page: the table's caption, the name of its
  // worksheet in a workbook, and the name of the model file it shows (any
  // may be empty).
  CString strCaption;
  CString strSheet;
  CString strFileName;
};

// Where everything goes on the pages of one table.
struct TBPageLayout {
  BOOL bLandscape = FALSE;
  double dPageWidth = 0, dPageHeight = 0;   // points, as printed
  std::vector<double> widths;               // per column, points
  std::vector<std::vector<size_t>> bands;   // the columns of each column band
  std::vector<std::vector<CString>> titleLines;  // per column, the wrapped title
  double dRowHeight = 0, dLineHeight = 0, dHeaderHeight = 0;
  double dTableTop = 0;                     // top of the header row
  int nRowsPerPage = 1;
  size_t nRows = 0;                         // rows of the table
  int nRowPages = 1;                        // pages down the rows
  int nPages = 1;                           // nRowPages * bands
  // Pages run down the rows of one block of rows, then across its bands:
  // page p shows row block p / bands and band p % bands.
};

class CTBPageRenderer {
 public:
  static TBPageLayout Layout(const TBPrintTable& t, const TBPrintSettings& s);
  // Number of pages (at least 1: an empty table prints its header).
  static int PageCount(const TBPrintTable& t, const TBPrintSettings& s);
  // Writes every page into one PDF. FALSE, with the reason in *pstrError,
  // when the file cannot be written completely; a file already at the path
  // is then as it was (the pages replace it only once all are written).
  // The layout measures every text, so a caller that renders several times
  // lays the table out once and passes L.
  static BOOL RenderPDF(const TBPrintTable& t, const TBPrintSettings& s, LPCSTR lpszPath, CString* pstrError = nullptr);
  static BOOL RenderPDF(const TBPrintTable& t, const TBPrintSettings& s, const TBPageLayout& L, LPCSTR lpszPath,
                        CString* pstrError = nullptr);
  // Writes page i (0-based) as a PNG.
  static BOOL RenderPNG(const TBPrintTable& t, const TBPrintSettings& s, int nPage, LPCSTR lpszPath,
                        CString* pstrError = nullptr);
  static BOOL RenderPNG(const TBPrintTable& t, const TBPrintSettings& s, const TBPageLayout& L, int nPage,
                        LPCSTR lpszPath, CString* pstrError = nullptr);
};
