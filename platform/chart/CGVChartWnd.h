// CGVChartWnd: the window a chart is shown in. It draws the chart object
// bound to it (not owned) at its client size; Reset forgets nothing of the
// chart and only marks the window for a fresh drawing.
#pragma once

#include "CGVGraph.h"
#include "CWnd.h"

class CGVChartWnd : public CWnd {
 public:
  void SetGraph(CGVGraph* pGraph) { m_pGraph = pGraph; }
  CGVGraph* GetGraph() const { return m_pGraph; }
  void Reset() { ++m_nResets; }
  int GetResetCount() const { return m_nResets; }
  // The bound chart as a PNG of the client size.
  BOOL RenderPNG(const char* pszPath, CString* pError = nullptr) const;

 private:
  CGVGraph* m_pGraph = nullptr;
  int m_nResets = 0;
};
