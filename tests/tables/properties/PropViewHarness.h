// The property tests open the property view as a host does: a frame of the
// document makes the view by its runtime class, then SetTable and the
// initial update (or the initial update alone).
#pragma once

#include "CFrameWnd.h"
#include "ICmdDialog.h"
#include "TableHarness.h"
#include "tables/model/properties/CTBMatl.h"
#include "tables/model/properties/CTBThik.h"
#include "views/CTBPropView.h"

class PropViewHarness : public TableHarness {
 protected:
  // A property view in a frame of its own; kind >= 0 is given with
  // SetTable before the initial update, kind < 0 is set as the stored kind
  // (-kind) and built by the initial update alone.
  CTBPropView* OpenView(int nKind) {
    CCreateContext ctx;
    ctx.m_pNewViewClass = RUNTIME_CLASS(CTBPropView);
    ctx.m_pCurrentDoc = doc.get();
    auto* pFrame = new CMDIChildWnd;
    pFrame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 700), nullptr, nullptr, 0, &ctx);
    m_frames.push_back(pFrame->m_hWnd);
    auto* pView = dynamic_cast<CTBPropView*>(pFrame->GetActiveView());
    if (!pView) return nullptr;
    if (nKind >= 0) pView->SetTable(nKind);
    else pView->SetTableKind(static_cast<CTBPropView::enTableKind>(-nKind));
    pFrame->InitialUpdateFrame(doc.get(), TRUE);
    DB()->ClearTransactionLog();
    return pView;
  }
  template <class T>
  T& Table(CTBPropView* pView, int nKind) {
    T* p = dynamic_cast<T*>(pView->GetKindTable(nKind));
    if (!p) throw std::runtime_error("no table of the kind");
    return *p;
  }
  void TearDown() override {
    for (HWND h : m_frames)
      if (::IsWindow(h)) CWnd::FromHandle(h)->DestroyWindow();
    m_frames.clear();
    AfxQueue::Pump();
    TableHarness::TearDown();
  }
  static std::string Cell(CTBCommonWnd& t, ROWCOL r, int nColID) { return TableHarness::Cell(t, r, nColID); }
  // Edits one cell (lifting its read-only lock first, as only the name is
  // open in the grid) without committing the row.
  static BOOL Type(CTBCommonWnd& t, ROWCOL r, int nColID, const char* text) {
    ROWCOL c = Col(t, nColID);
    BOOL bOld = t.GetParam()->SetLockReadOnly(FALSE);
    t.SetStyleRange(CGXRange(r, c), CGXStyle().SetReadOnly(FALSE).SetEnabled(TRUE));
    t.GetParam()->SetLockReadOnly(bOld);
    return t.SimulateEdit(r, c, text, FALSE);
  }
  static BOOL Enabled(CTBCommonWnd& t, ROWCOL r, int nColID) { return t.IsEnabledRowCol(r, Col(t, nColID)); }

 private:
  std::vector<HWND> m_frames;
};

// One table of the property view under test: t is the worksheet of kind
// nKind in a view opened with SetTable(nKind).
template <class T, int nKind>
class PropTableTest : public PropViewHarness {
 protected:
  T* t = nullptr;
  void Open(const char* fixture) {
    Load(fixture);
    t = &this->template Table<T>(OpenView(nKind), nKind);
  }
  void TearDown() override {
    ICmdDialog::SetHandler(nullptr);
    ICmdDialog::ClearRequests();
    PropViewHarness::TearDown();
  }
};
