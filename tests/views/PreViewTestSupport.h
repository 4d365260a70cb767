// The sample building (its model) in a database document, and model-table views in
// frames of that document, as a host opens them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CFrameWnd.h"
#include "CMDBCtrl.h"
#include "CModelFile.h"
#include "CMsgDll.h"
#include "framework/CMyGXTabWnd.h"
#include "framework/CTBCommonWnd.h"
#include "CScriptedUIDriver.h"
#include "views/CTBPreView.h"
#include "CViewCtrl.h"
#include "DB_CDataBase.h"
#include "module/ZYN_tbdll.h"

class PreViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    AfxUI::ClearRecords();
    CString strError;
    // The sample's model without its results: the model-table views read
    // none, and the results are most of the sample's load time.
    ASSERT_TRUE(CModelFile::Load(ZYN_SAMPLE_MODEL, *DB(), doc.GetUnitCtrl(), strError))
        << strError.str();
  }
  void TearDown() override {
    // Frames closed by the view are gone already: go by handle.
    for (HWND h : frames)
      if (::IsWindow(h)) CWnd::FromHandle(h)->DestroyWindow();
    AfxQueue::Pump();
  }

  CDataBase* DB() { return doc.GetMDBCtrl()->GetModelDB(); }
  CViewCtrl* ViewCtrl() { return DB()->GetViewCtrl(); }

  // A frame holding a new model-table view of the document, not built yet.
  CTBPreView* NewView(CFrameWnd** ppFrame = nullptr) {
    CCreateContext ctx;
    ctx.m_pNewViewClass = RUNTIME_CLASS(CTBPreView);
    ctx.m_pCurrentDoc = &doc;
    auto* pFrame = new CMDIChildWnd;
    pFrame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 700), nullptr, nullptr, 0, &ctx);
    frames.push_back(pFrame->m_hWnd);
    if (ppFrame) *ppFrame = pFrame;
    return dynamic_cast<CTBPreView*>(pFrame->GetActiveView());
  }
  // A view opened with SetTable; hFrame receives its frame's handle.
  CTBPreView* Open(int nKind, void* pParam = nullptr, HWND* phFrame = nullptr) {
    CFrameWnd* pFrame = nullptr;
    CTBPreView* pView = NewView(&pFrame);
    if (phFrame) *phFrame = pFrame->m_hWnd;
    if (pView) pView->SetTable(nKind, pParam);
    return pView;
  }
  static bool IsOpen(HWND hFrame) { return ::IsWindow(hFrame) != FALSE; }

  static std::vector<std::string> Labels(CTBPreView* pView) {
    std::vector<std::string> labels;
    if (CMyGXTabWnd* pTabs = pView->GetTabWnd())
      for (int i = 0; i < pTabs->GetTabCount(); ++i) labels.push_back(pTabs->GetTabName(i).str());
    return labels;
  }
  static std::string Text(const char* key) { return CMsgDll::pfuncLoadStr(key, 0); }
  // The keys a table's rows show in its column id 0.
  static std::set<UINT> ShownKeys(CTBCommonWnd& t) {
    std::set<UINT> keys;
    ROWCOL c = 0;
    if (!t.GetColumnNoFor(0, c)) return keys;
    for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r) keys.insert((UINT)std::atol(t.GetValueRowCol(r, c)));
    return keys;
  }
  // The view's worksheet of that table class, null when it has none.
  template <class TTable>
  static TTable* Worksheet(CTBPreView* pView) {
    for (CTBCommonWnd* p : pView->GetWorksheetTables())
      if (auto* t = dynamic_cast<TTable*>(p)) return t;
    return nullptr;
  }

  CDBDoc doc;
  std::vector<HWND> frames;
};
