#include "TBPageRenderer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>

namespace {

double RowHeight(const TBPrintSettings& s) { return s.dFontSize * 1.6; }

// Column widths in points, scaled down when the table is wider than the
// printable width.
std::vector<double> ColumnWidths(const TBPrintTable& t, const TBPrintSettings& s) {
  std::vector<double> w;
  double total = 0;
  for (const TBPrintColumn& c : t.columns) {
    double pt = std::max(1, c.nWidthPx) * 0.75;  // 96 px per inch
    w.push_back(pt);
    total += pt;
  }
  double avail = std::max(1.0, s.dPageWidth - s.dLeft - s.dRight);
  if (total > avail)
    for (double& x : w) x *= avail / total;
  return w;
}

void DrawCellText(cairo_t* cr, const CString& text, double x, double y, double w, double h, BOOL bRight,
                  double fontSize) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text, &ext);
  double pad = 2.0;
  double tx = bRight ? x + w - pad - ext.x_advance : x + pad;
  double ty = y + h / 2 + fontSize * 0.35;
  cairo_move_to(cr, tx, ty);
  cairo_show_text(cr, text);
  cairo_restore(cr);
}

void DrawPage(cairo_t* cr, const TBPrintTable& t, const TBPrintSettings& s, int nPage) {
  int perPage = CTBPageRenderer::RowsPerPage(s);
  std::vector<double> widths = ColumnWidths(t, s);
  double rh = RowHeight(s);
  cairo_select_font_face(cr, s.strFontFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, s.dFontSize);
  cairo_set_line_width(cr, 0.5);

  // Header row, repeated on every page.
  double y = s.dTop;
  double x = s.dLeft;
  for (size_t c = 0; c < t.columns.size(); ++c) {
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
    cairo_rectangle(cr, x, y, widths[c], rh);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, x, y, widths[c], rh);
    cairo_stroke(cr);
    cairo_select_font_face(cr, s.strFontFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    DrawCellText(cr, t.columns[c].strTitle, x, y, widths[c], rh, FALSE, s.dFontSize);
    cairo_select_font_face(cr, s.strFontFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    x += widths[c];
  }
  y += rh;

  size_t first = (size_t)nPage * (size_t)perPage;
  size_t last = std::min(t.rows.size(), first + (size_t)perPage);
  for (size_t r = first; r < last; ++r) {
    x = s.dLeft;
    const std::vector<CString>& row = t.rows[r];
    for (size_t c = 0; c < t.columns.size(); ++c) {
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_rectangle(cr, x, y, widths[c], rh);
      cairo_stroke(cr);
      if (c < row.size()) DrawCellText(cr, row[c], x, y, widths[c], rh, t.columns[c].bRightAlign, s.dFontSize);
      x += widths[c];
    }
    y += rh;
  }
}

}  // namespace

int CTBPageRenderer::RowsPerPage(const TBPrintSettings& s) {
  double avail = s.dPageHeight - s.dTop - s.dBottom - RowHeight(s);  // less the header row
  return std::max(1, (int)(avail / RowHeight(s)));
}

int CTBPageRenderer::PageCount(const TBPrintTable& t, const TBPrintSettings& s) {
  int per = RowsPerPage(s);
  int n = ((int)t.rows.size() + per - 1) / per;
  return std::max(1, n);
}

BOOL CTBPageRenderer::RenderPDF(const TBPrintTable& t, const TBPrintSettings& s, LPCSTR lpszPath) {
  if (!lpszPath || !*lpszPath) return FALSE;
  cairo_surface_t* surf = cairo_pdf_surface_create(lpszPath, s.dPageWidth, s.dPageHeight);
  if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surf);
    return FALSE;
  }
  cairo_t* cr = cairo_create(surf);
  int pages = PageCount(t, s);
  for (int p = 0; p < pages; ++p) {
    DrawPage(cr, t, s, p);
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  cairo_surface_finish(surf);
  BOOL ok = cairo_surface_status(surf) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surf);
  return ok;
}

BOOL CTBPageRenderer::RenderPNG(const TBPrintTable& t, const TBPrintSettings& s, int nPage, LPCSTR lpszPath) {
  if (!lpszPath || !*lpszPath || nPage < 0 || nPage >= PageCount(t, s)) return FALSE;
  int w = (int)(s.dPageWidth * s.dPngScale), h = (int)(s.dPageHeight * s.dPngScale);
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surf);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, s.dPngScale, s.dPngScale);
  DrawPage(cr, t, s, nPage);
  cairo_destroy(cr);
  BOOL ok = cairo_surface_write_to_png(surf, lpszPath) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surf);
  return ok;
}

// Fontconfig, which cairo uses for text, keeps process-wide caches that it
// never frees; under LeakSanitizer they would fail every program that
// prints. The suppression names only that library.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
