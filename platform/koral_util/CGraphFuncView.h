// The graph view of a table range: a line chart of the graph data, one line
// per item, drawn with cairo on request.
#pragma once

#include <memory>

#include "CView.h"
#include "T_GRAPH_D.h"

class CGraphFuncView : public CView {
  DECLARE_DYNAMIC(CGraphFuncView)
 public:
  CGraphFuncView();
  ~CGraphFuncView() override;

  // Takes ownership of the data (null clears the view).
  void SetGraphData(T_GRAPH_D* pData);
  const T_GRAPH_D* GetGraphData() const { return m_pData.get(); }

  const CString& GetTitle() const { return m_strTitle; }
  void SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle; }

  // Draws the chart into a PNG file whose name the caller gives. FALSE when
  // there is nothing to draw or the file cannot be written.
  BOOL RenderPNG(LPCSTR lpszPath, int nWidth = 800, int nHeight = 500) const;

 private:
  std::unique_ptr<T_GRAPH_D> m_pData;
  CString m_strTitle;
};

// Factory of graph views. Instance may return null (no document, or a test
// that makes it refuse); the views it makes belong to it until CloseAll.
class IGraphView {
 public:
  static CGraphFuncView* Instance(CDocument* pDoc, LPCSTR lpszTitle);
  static int GetCount();
  static CGraphFuncView* GetAt(int i);
  static void CloseAll();
  // Test hook: Instance returns null while set.
  static void SetRefuse(BOOL bRefuse);
};
