// CDockView_PreTable: the docking pane of the model tables. Its view is a
// CTBPreView, which it tells the table kind to show once the view exists.
#pragma once

#include "framework/CDockView.h"

class CDockView_PreTable : public CDockView {
  DECLARE_DYNAMIC(CDockView_PreTable)
 public:
  CDockView_PreTable() = default;

  CRuntimeClass* GetRuntimeViewClass() override;
  // pParam points to the table kind (an int); a null pointer keeps the
  // kind the pane has (0 at first).
  void SetInitData(UINT nID, void* pParam) override;
  // The view shows the pane's kind.
  void OnAfterCreateView() override;

  int GetTableKind() const { return m_nTableKind; }

 protected:
  int m_nTableKind = 0;
};
