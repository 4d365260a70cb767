// CGVGraph: a chart as a recording model. It holds what a chart is made of
// (components: background, plot area, texts, legend entries), the data
// points per group, the legend text of a group and the style of each
// series, and renders itself as a PNG with cairo. Nothing is drawn until
// RenderPNG; tests read the model.
//
// Data: a group is one list of values indexed by point. A series of points
// takes two groups, x values in an even group g and y values in g + 1; its
// style and legend are those of group g. Colours are COLORREF values
// (0x00BBGGRR). Places are percentages of the chart's width and height.
#pragma once

#include <map>
#include <vector>

#include "CString.h"
#include "afxtypes.h"

class CGVGraph {
 public:
  enum ComponentKind { kBackground = 1, kPlot, kText, kLegend };
  struct Place {
    double dLeft = 0, dTop = 0, dRight = 100, dBottom = 100;
  };
  struct Component {
    int nKind = 0;
    COLORREF color = RGB(255, 255, 255);   // fill of background and plot area
    COLORREF color2 = RGB(0, 0, 0);        // plot: grid and frame lines
    int nWidth = 1;                        // plot: frame line width
    CString strFont;
    double dFontSize = 9;
    Place place;                           // a text: its centre is (dLeft, dTop)
    CString strText;
    int nGroup = -1;                       // a legend entry: the series' group
    int nOrientation = 0;                  // a text: 0 across, 90 upwards
  };
  struct SeriesStyle {
    COLORREF lineColor = RGB(0, 0, 0);
    COLORREF markerColor = RGB(0, 0, 0);
    int nLineWidth = 1;
    BOOL bMarkers = FALSE;
    double dMarkerSize = 3.0;
    CString strLegendFont;
    Place legendPlace;
  };

  // Components, data, legend texts and styles all go.
  void Clear();
  // Only the data points go.
  void ClearData() { m_groups.clear(); }

  int AddComponent(const Component& c);
  const std::vector<Component>& GetComponents() const { return m_components; }
  Component* GetComponent(int i);
  // Components of one kind, in the order they were added.
  std::vector<const Component*> ComponentsOf(int nKind) const;

  void SetValue(int nGroup, int nPoint, double d);
  // The values of a group (empty for a group without points).
  const std::vector<double>& GetGroup(int nGroup) const;
  // The largest group number holding points, plus one.
  int GetGroupCount() const;

  void SetLegendText(int nGroup, const CString& text) { m_legend[nGroup] = text; }
  CString GetLegendText(int nGroup) const;
  // The style of a group's series, made with defaults on first use.
  SeriesStyle& GetStyle(int nGroup) { return m_styles[nGroup]; }
  const SeriesStyle* FindStyle(int nGroup) const;

  // A free text of the chart (no place of its own; recorded only).
  void SetText(const CString& text) { m_strText = text; }
  const CString& GetText() const { return m_strText; }

  // Draws the chart into a PNG of nWidth x nHeight pixels: the components
  // in their order, the series of every even group with points inside the
  // plot area (axes from 0 to the largest x, and from 0 to at least 100),
  // then the legend entries. FALSE with the reason in *pError when the file
  // cannot be written.
  BOOL RenderPNG(const char* pszPath, int nWidth, int nHeight, CString* pError = nullptr) const;

 private:
  std::vector<Component> m_components;
  std::map<int, std::vector<double>> m_groups;
  std::map<int, CString> m_legend;
  std::map<int, SeriesStyle> m_styles;
  CString m_strText;
};
