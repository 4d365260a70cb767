// View base of the table views: the window title and the graph view of a
// table range.
#pragma once

#include "CTitleCtrlView.h"
#include "T_GRAPH_D.h"

class CGXGridWnd;
class CGraphFuncView;

class CTBViewBase : public CTitleCtrlView {
  DECLARE_DYNAMIC(CTBViewBase)
 public:
  CTBViewBase();
  ~CTBViewBase() override;

  // The grid that print, preview and graph commands act on; the table views
  // return their active worksheet. The base has none.
  virtual CGXGridWnd* GetActiveTBGrid() { return nullptr; }

  // Opens a graph view titled lpszTitle over the data, which it takes over
  // (they are deleted when no view can be made). The new view, or null.
  virtual CGraphFuncView* ShowGraphView(T_GRAPH_D* pData, LPCSTR lpszTitle);
};
