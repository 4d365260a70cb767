#include "CGraphFuncView.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_DYNAMIC(CGraphFuncView, CView)

CGraphFuncView::CGraphFuncView() = default;
CGraphFuncView::~CGraphFuncView() = default;

void CGraphFuncView::SetGraphData(T_GRAPH_D* pData) { m_pData.reset(pData); }

namespace {

// Line colours of the series, repeated when there are more series.
const double kColors[][3] = {{0.00, 0.25, 0.75}, {0.80, 0.10, 0.10}, {0.10, 0.55, 0.10},
                             {0.85, 0.50, 0.00}, {0.45, 0.20, 0.65}, {0.00, 0.55, 0.60}};

}  // namespace

BOOL CGraphFuncView::RenderPNG(LPCSTR lpszPath, int nWidth, int nHeight) const {
  if (!lpszPath || !*lpszPath || !m_pData || m_pData->aItems.IsEmpty() || nWidth < 100 || nHeight < 100)
    return FALSE;
  const T_GRAPH_D& d = *m_pData;
  double lo = INFINITY, hi = -INFINITY;
  int nPoints = 0;
  for (const T_GRAPH_ITEM& it : d.aItems) {
    nPoints = std::max(nPoints, it.aValues.GetSize());
    for (double v : it.aValues)
      if (std::isfinite(v)) { lo = std::min(lo, v); hi = std::max(hi, v); }
  }
  if (nPoints == 0 || !std::isfinite(lo)) return FALSE;
  if (hi == lo) { hi += 1.0; lo -= 1.0; }

  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, nWidth, nHeight);
  cairo_t* cr = cairo_create(surf);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);

  const double left = 70, right = nWidth - 160.0, top = 40, bottom = nHeight - 50.0;
  auto X = [&](int i) { return nPoints == 1 ? (left + right) / 2 : left + (right - left) * i / (nPoints - 1); };
  auto Y = [&](double v) { return bottom - (bottom - top) * (v - lo) / (hi - lo); };

  // Title, axes and value ticks.
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, left, 24);
  cairo_show_text(cr, m_strTitle);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, left, top);
  cairo_line_to(cr, left, bottom);
  cairo_line_to(cr, right, bottom);
  cairo_stroke(cr);
  for (int k = 0; k <= 4; ++k) {
    double v = lo + (hi - lo) * k / 4;
    CString t;
    t.Format("%.4g", v);
    cairo_move_to(cr, 8, Y(v) + 4);
    cairo_show_text(cr, t);
  }
  int step = std::max(1, nPoints / 10);
  for (int i = 0; i < nPoints && i < d.aRowLabels.GetSize(); i += step) {
    cairo_move_to(cr, X(i) - 8, bottom + 18);
    cairo_show_text(cr, d.aRowLabels[i]);
  }

  // One line per item, with its legend entry.
  for (int s = 0; s < d.aItems.GetSize(); ++s) {
    const T_GRAPH_ITEM& it = d.aItems[s];
    const double* c = kColors[s % 6];
    cairo_set_source_rgb(cr, c[0], c[1], c[2]);
    cairo_set_line_width(cr, 2);
    bool pen = false;
    for (int i = 0; i < it.aValues.GetSize(); ++i) {
      double v = it.aValues[i];
      if (!std::isfinite(v)) { pen = false; continue; }
      if (pen) cairo_line_to(cr, X(i), Y(v)); else cairo_move_to(cr, X(i), Y(v));
      pen = true;
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, right + 15, top + 20.0 * s, 12, 8);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, right + 32, top + 20.0 * s + 9);
    CString label = it.strTitle;
    if (!it.strUnit.IsEmpty()) label += " (" + it.strUnit + ")";
    cairo_show_text(cr, label);
  }

  cairo_destroy(cr);
  BOOL ok = cairo_surface_write_to_png(surf, lpszPath) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surf);
  return ok;
}

namespace {
struct GraphViews {
  std::vector<CGraphFuncView*> views;
  bool bRefuse = false;
};
GraphViews& Views() {
  static GraphViews* s = new GraphViews;  // reachable for the whole process
  return *s;
}
}  // namespace

CGraphFuncView* IGraphView::Instance(CDocument* pDoc, LPCSTR lpszTitle) {
  if (Views().bRefuse) return nullptr;
  (void)pDoc;
  CGraphFuncView* p = new CGraphFuncView;
  p->SetTitle(lpszTitle ? lpszTitle : "");
  Views().views.push_back(p);
  return p;
}

int IGraphView::GetCount() { return (int)Views().views.size(); }
CGraphFuncView* IGraphView::GetAt(int i) {
  return i >= 0 && i < GetCount() ? Views().views[(size_t)i] : nullptr;
}
void IGraphView::CloseAll() {
  for (CGraphFuncView* p : Views().views) delete p;
  Views().views.clear();
}
void IGraphView::SetRefuse(BOOL bRefuse) { Views().bRefuse = bRefuse != FALSE; }
