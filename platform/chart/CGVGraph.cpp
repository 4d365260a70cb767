#include "CGVGraph.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "DBFileIO.h"

// Fontconfig, which cairo uses for text, keeps process-wide caches that
// LeakSanitizer would report. Weak: another library of the process may
// give the same list.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

void CGVGraph::Clear() {
  m_components.clear();
  m_groups.clear();
  m_legend.clear();
  m_styles.clear();
  m_strText.Empty();
}

int CGVGraph::AddComponent(const Component& c) {
  m_components.push_back(c);
  return (int)m_components.size() - 1;
}

CGVGraph::Component* CGVGraph::GetComponent(int i) {
  return i >= 0 && i < (int)m_components.size() ? &m_components[(size_t)i] : nullptr;
}

std::vector<const CGVGraph::Component*> CGVGraph::ComponentsOf(int nKind) const {
  std::vector<const Component*> out;
  for (const Component& c : m_components)
    if (c.nKind == nKind) out.push_back(&c);
  return out;
}

void CGVGraph::SetValue(int nGroup, int nPoint, double d) {
  if (nGroup < 0 || nPoint < 0) return;
  std::vector<double>& g = m_groups[nGroup];
  if ((size_t)nPoint >= g.size()) g.resize((size_t)nPoint + 1, 0.0);
  g[(size_t)nPoint] = d;
}

const std::vector<double>& CGVGraph::GetGroup(int nGroup) const {
  static const std::vector<double> kNone;
  auto it = m_groups.find(nGroup);
  return it == m_groups.end() ? kNone : it->second;
}

int CGVGraph::GetGroupCount() const {
  for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it)
    if (!it->second.empty()) return it->first + 1;
  return 0;
}

CString CGVGraph::GetLegendText(int nGroup) const {
  auto it = m_legend.find(nGroup);
  return it == m_legend.end() ? CString() : it->second;
}

const CGVGraph::SeriesStyle* CGVGraph::FindStyle(int nGroup) const {
  auto it = m_styles.find(nGroup);
  return it == m_styles.end() ? nullptr : &it->second;
}

namespace {

void SetColor(cairo_t* cr, COLORREF c) {
  cairo_set_source_rgb(cr, (c & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, ((c >> 16) & 0xff) / 255.0);
}

// A round step of about a fifth of the span (1, 2 or 5 times a power of 10).
double TickStep(double span) {
  const double raw = span / 5.0;
  const double p = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * p >= raw) return m * p;
  return 10.0 * p;
}

void ShowText(cairo_t* cr, const CString& text, double x, double y, double size, const CString& font, int nOrient) {
  cairo_save(cr);
  cairo_select_font_face(cr, font.IsEmpty() ? "DejaVu Sans" : font.str().c_str(), CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.str().c_str(), &ext);
  cairo_translate(cr, x, y);
  if (nOrient == 90) cairo_rotate(cr, -M_PI / 2);
  cairo_move_to(cr, -ext.width / 2 - ext.x_bearing, ext.height / 2);
  cairo_show_text(cr, text.str().c_str());
  cairo_restore(cr);
}

}  // namespace

BOOL CGVGraph::RenderPNG(const char* pszPath, int nWidth, int nHeight, CString* pError) const {
  if (nWidth <= 0 || nHeight <= 0 || !pszPath || !*pszPath) {
    if (pError) *pError = "no picture size or path";
    return FALSE;
  }
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, nWidth, nHeight);
  cairo_t* cr = cairo_create(surf);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  auto X = [&](double pct) { return pct * nWidth / 100.0; };
  auto Y = [&](double pct) { return pct * nHeight / 100.0; };

  // The scales: x from 0 to the largest x of any series, y from 0 to at
  // least 100 (percent).
  double xMax = 1.0, yMax = 100.0;
  for (const auto& [g, values] : m_groups) {
    for (double v : values) {
      if (!std::isfinite(v)) continue;
      if (g % 2 == 0) xMax = std::max(xMax, v);
      else yMax = std::max(yMax, v);
    }
  }
  const Component* pPlot = nullptr;
  for (const Component& c : m_components) {
    switch (c.nKind) {
      case kBackground:
        SetColor(cr, c.color);
        cairo_paint(cr);
        break;
      case kPlot: {
        pPlot = &c;
        const double l = X(c.place.dLeft), t = Y(c.place.dTop), r = X(c.place.dRight), b = Y(c.place.dBottom);
        SetColor(cr, c.color);
        cairo_rectangle(cr, l, t, r - l, b - t);
        cairo_fill(cr);
        break;
      }
      case kText:
        SetColor(cr, RGB(0, 0, 0));
        ShowText(cr, c.strText, X(c.place.dLeft), Y(c.place.dTop), c.dFontSize, c.strFont, c.nOrientation);
        break;
      default:
        break;
    }
  }
  if (pPlot) {
    // The drawing area inside the plot component leaves room for the
    // tick labels on the left and at the bottom.
    const double l = X(pPlot->place.dLeft) + 44, t = Y(pPlot->place.dTop) + 10;
    const double r = X(pPlot->place.dRight) - 10, b = Y(pPlot->place.dBottom) - 30;
    auto PX = [&](double x) { return l + (r - l) * x / xMax; };
    auto PY = [&](double y) { return b - (b - t) * y / yMax; };
    cairo_set_line_width(cr, 1);
    SetColor(cr, pPlot->color2);
    const double xStep = TickStep(xMax), yStep = TickStep(yMax);
    for (double y = 0; y <= yMax + 1e-9; y += yStep) {
      cairo_move_to(cr, l, PY(y));
      cairo_line_to(cr, r, PY(y));
    }
    for (double x = 0; x <= xMax + 1e-9; x += xStep) {
      cairo_move_to(cr, PX(x), t);
      cairo_line_to(cr, PX(x), b);
    }
    cairo_stroke(cr);
    SetColor(cr, RGB(0, 0, 0));
    cairo_set_line_width(cr, std::max(1, pPlot->nWidth));
    cairo_rectangle(cr, l, t, r - l, b - t);
    cairo_stroke(cr);
    char buf[32];
    for (double y = 0; y <= yMax + 1e-9; y += yStep) {
      std::snprintf(buf, sizeof buf, "%g", y);
      ShowText(cr, buf, l - 20, PY(y), 10, pPlot->strFont, 0);
    }
    for (double x = 0; x <= xMax + 1e-9; x += xStep) {
      std::snprintf(buf, sizeof buf, "%g", x);
      ShowText(cr, buf, PX(x), b + 12, 10, pPlot->strFont, 0);
    }
    cairo_save(cr);
    cairo_rectangle(cr, l, t, r - l, b - t);
    cairo_clip(cr);
    for (const auto& [g, xs] : m_groups) {
      if (g % 2 != 0) continue;
      const std::vector<double>& ys = GetGroup(g + 1);
      const size_t n = std::min(xs.size(), ys.size());
      if (n == 0) continue;
      SeriesStyle st;
      if (const SeriesStyle* p = FindStyle(g)) st = *p;
      SetColor(cr, st.lineColor);
      cairo_set_line_width(cr, std::max(1, st.nLineWidth));
      for (size_t i = 0; i < n; ++i) {
        if (i == 0)
          cairo_move_to(cr, PX(xs[i]), PY(ys[i]));
        else
          cairo_line_to(cr, PX(xs[i]), PY(ys[i]));
      }
      cairo_stroke(cr);
      if (st.bMarkers) {
        SetColor(cr, st.markerColor);
        const double h = st.dMarkerSize * 1.5;
        for (size_t i = 0; i < n; ++i) cairo_rectangle(cr, PX(xs[i]) - h, PY(ys[i]) - h, 2 * h, 2 * h);
        cairo_fill(cr);
      }
    }
    cairo_restore(cr);
  }
  // Legend entries: a stroke of the series' line colour, then its text.
  for (const Component& c : m_components) {
    if (c.nKind != kLegend) continue;
    SeriesStyle st;
    if (const SeriesStyle* p = FindStyle(c.nGroup)) st = *p;
    const double l = X(st.legendPlace.dLeft) + 2, yMid = (Y(st.legendPlace.dTop) + Y(st.legendPlace.dBottom)) / 2;
    SetColor(cr, st.lineColor);
    cairo_set_line_width(cr, std::max(1, st.nLineWidth));
    cairo_move_to(cr, l, yMid);
    cairo_line_to(cr, l + 12, yMid);
    cairo_stroke(cr);
    SetColor(cr, RGB(0, 0, 0));
    cairo_select_font_face(cr, st.strLegendFont.IsEmpty() ? "DejaVu Sans" : st.strLegendFont.str().c_str(),
                           CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 8);
    cairo_move_to(cr, l + 15, yMid + 3);
    cairo_show_text(cr, GetLegendText(c.nGroup).str().c_str());
  }
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  // The picture is made whole in memory, then put in place of the file at
  // once (DBReplaceFile): a write that fails keeps the old file as it was.
  std::string png;
  const cairo_status_t st = cairo_surface_write_to_png_stream(
      surf,
      [](void* p, const unsigned char* data, unsigned int n) {
        static_cast<std::string*>(p)->append(reinterpret_cast<const char*>(data), n);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  cairo_surface_destroy(surf);
  const std::string why = st != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(st) : DBReplaceFile(pszPath, png);
  if (!why.empty()) {
    if (pError) pError->Format("%s: %s", pszPath, why.c_str());
    return FALSE;
  }
  return TRUE;
}
