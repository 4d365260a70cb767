// Small tables and views for the module's frame tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CFrameWnd.h"
#include "CTBCommon.h"
#include "framework/CTBCommonView.h"
#include "CTBPrefRegistry.h"
#include "CTBPrintPreview.h"
#include "module/ZYN_tbdll.h"

// A table of the framework: key, number, level, name.
class CFrameTestTable : public CTBCommon {
 public:
  struct Row {
    int nKey;
    int nNumber;
    double dLevel;
    // A bare pointer that the row doesn't own: the string must outlive the table's use of the row.
    const char* lpszName;
  };
  std::vector<Row> rows;
  // Font size seen by the last redraw and by the grid's begin-printing.
  double dRedrawFontSize = 0.0;
  double dBeginPrintFontSize = 0.0;

  // The columns are added in the order in which LoadAllRecords fills them, as grid columns 1 to 4.
  CFrameTestTable() {
    AddColInfo("Key", 1, 0);
    AddColInfo("Number", 1, 0);
    AddColInfo("Level", 2, 0);
    AddColInfo("Name", 3, 0);
    AddKeyColID(0);
  }
  // Window under pParent, columns, rows.
  void Open(CWnd* pParent, UINT nID, LPCSTR lpszTableName = "") {
    Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), pParent, nID);
    SetTableName(lpszTableName);
    CTBCommon::Initialize();
    MakeItemEx(nullptr, -2, 0);
  }
  int GetRecordCount() override { return (int)rows.size(); }
  // Both arguments are ignored and every row is loaded. Grid rows count from 1, so rows[0] lands
  // in grid row 1.
  void LoadAllRecords(int, CArray<int>&) override {
    for (size_t i = 0; i < rows.size(); ++i) {
      ROWCOL r = (ROWCOL)i + 1;
      StoreValueRowCol(r, 1, std::to_string(rows[i].nKey).c_str(), GX_VT_NUMERIC);
      StoreValueRowCol(r, 2, std::to_string(rows[i].nNumber).c_str(), GX_VT_NUMERIC);
      StoreValueRowCol(r, 3, rows[i].dLevel);
      StoreValueRowCol(r, 4, rows[i].lpszName);
    }
  }
  void Redraw(UINT flags = GX_INVALIDATE, BOOL bCreateHint = TRUE) override {
    // Read before the base class draws, so the value is the font size the redraw started with.
    dRedrawFontSize = StandardStyle().GetFont().GetSize();
    CTBCommon::Redraw(flags, bCreateHint);
  }
  int nCopies = 0;
  int nPastes = 0;
  BOOL Copy() override {
    // Counted before the base call, so a copy that fails still counts.
    ++nCopies;
    return CTBCommon::Copy();
  }
  BOOL Paste() override {
    ++nPastes;
    return CTBCommon::Paste();
  }
  void OnGridBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override {
    // Taken on entry, before the base class can change the font for printing.
    dBeginPrintFontSize = StandardStyle().GetFont().GetSize();
    CTBCommon::OnGridBeginPrinting(pDC, pInfo);
  }
};

// A common view that records which update operations ran.
class CFrameTestView : public CTBCommonView {
  DECLARE_DYNCREATE(CFrameTestView)
 public:
  // Names in call order. Nothing here clears the list, so a test that looks at one update clears
  // it first.
  std::vector<std::string> ops;
  bool bThrowOnRefresh = false;
  int nTabSwitches = 0;
  UINT nCustomItem = 0;

  // The overrides that only record leave the base class's work undone; those that also call it
  // record first, so any update it triggers is listed after its cause.
  void UpdateBuffer(CObject*) override { ops.push_back("Buffer"); }
  void UpdateUnit() override { ops.push_back("Unit"); }
  void UpdateSelAdd() override { ops.push_back("SelAdd"); }
  void UpdateSelDel() override { ops.push_back("SelDel"); }
  void UpdateSelPre() override { ops.push_back("SelPre"); CTBCommonView::UpdateSelPre(); }
  void UpdateSelPost() override { ops.push_back("SelPost"); CTBCommonView::UpdateSelPost(); }
  void UpdateExeStart() override { ops.push_back("ExeStart"); CTBCommonView::UpdateExeStart(); }
  void UpdateExeEnd() override { ops.push_back("ExeEnd"); CTBCommonView::UpdateExeEnd(); }
  void UpdateRefresh() override {
    ops.push_back("Refresh");
    // Thrown after the entry is made, so "Refresh" is in ops even when the refresh fails.
    if (bThrowOnRefresh) throw std::runtime_error("refresh failed");
  }
  void UpdatePostDBChanged() override { ops.push_back("PostDB"); }
  void UpdatePrefChanged() override { ops.push_back("Pref"); }
  void SetTableReadOnlyMode(int nMode) override {
    // The mode becomes part of the entry: mode 1 is recorded as "ReadOnly1".
    ops.push_back("ReadOnly" + std::to_string(nMode));
    CTBCommonView::SetTableReadOnlyMode(nMode);
  }
  void UpdateDgnForceChanged() override { ops.push_back("DgnChanged"); }
  void UpdateDgnForceRemoved() override { ops.push_back("DgnRemoved"); }
  // Counted apart, so tab switches never appear in ops.
  void OnTabSwitch() override { ++nTabSwitches; }
  void CustomizeContextMenu(CMenu* pMenu) override;
};

// A frame holding one CFrameTestView of the document.
inline CFrameTestView* OpenTestView(CDBDoc& doc, CFrameWnd** ppFrame = nullptr) {
  CCreateContext ctx;
  // The frame creates its view from this class while Create runs, which is why the context is
  // filled in beforehand.
  ctx.m_pNewViewClass = RUNTIME_CLASS(CFrameTestView);
  ctx.m_pCurrentDoc = &doc;
  // Not deleted here; a caller that has to close the frame itself takes it through ppFrame.
  auto* pFrame = new CFrameWnd;
  pFrame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, nullptr, 0, &ctx);
  if (ppFrame) *ppFrame = pFrame;
  // The view is the frame's first pane; the result is null if that pane is missing or of another
  // class.
  return dynamic_cast<CFrameTestView*>(pFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
}
