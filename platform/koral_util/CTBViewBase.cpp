#include "CTBViewBase.h"

#include "CGraphFuncView.h"

IMPLEMENT_DYNAMIC(CTBViewBase, CTitleCtrlView)

CTBViewBase::CTBViewBase() = default;
CTBViewBase::~CTBViewBase() = default;

CGraphFuncView* CTBViewBase::ShowGraphView(T_GRAPH_D* pData, LPCSTR lpszTitle) {
  CGraphFuncView* pView = IGraphView::Instance(GetDocument(), lpszTitle);
  if (!pView) {
    delete pData;
    return nullptr;
  }
  pView->SetGraphData(pData);
  return pView;
}
