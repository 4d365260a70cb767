// A document with the result fixture in post mode and result views in
// frames of it as a host opens them (probe sources: tests/support).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CFrameWnd.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "DB_CDataBase.h"
#include "framework/CMyGXTabWnd.h"
#include "framework/CTBPostDS1.h"
#include "framework/CTBPostIndexRegistration.h"
#include "framework/TBCommandIDs.h"
#include "module/ZYN_tbdll.h"
#include "../support/TestPostSource.h"
#include "views/CTBPostView.h"

class PostViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    CString strError;
    ASSERT_TRUE(doc.LoadModel(ZYN_FIXTURE_DIR "/results_basic.json", strError)) << strError.str();
    doc.SetModePost();
    doc.SetExcuted(TRUE);
    AfxQueue::Clear();
  }
  void TearDown() override {
    for (HWND h : frames)
      if (::IsWindow(h)) CWnd::FromHandle(h)->DestroyWindow();
    AfxQueue::Pump();
    AfxQueue::EnableLog(FALSE);
  }

  // A frame with a new result view after its initial update.
  CTBPostView* NewView() {
    CCreateContext ctx;
    ctx.m_pNewViewClass = RUNTIME_CLASS(CTBPostView);
    ctx.m_pCurrentDoc = &doc;
    auto* pFrame = new CMDIChildWnd;
    pFrame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 700), nullptr, nullptr, 0, &ctx);
    frames.push_back(pFrame->m_hWnd);
    pFrame->InitialUpdateFrame(&doc, TRUE);
    return dynamic_cast<CTBPostView*>(pFrame->GetActiveView());
  }
  CTBPostView* Open(int nKind) {
    CTBPostView* pView = NewView();
    if (pView) pView->OpenKind(nKind);
    return pView;
  }

  // The result-table index of every worksheet, in tab order.
  static std::vector<int> Indexes(CTBPostView* pView) {
    std::vector<int> out;
    CArray<CGXGridWnd*> grids;
    if (!pView->GetTabWnd()) return out;
    pView->GetAllGrid(grids);
    for (int i = 0; i < grids.GetSize(); ++i) {
      auto* pCore = dynamic_cast<CTBCore*>(grids[i]);
      out.push_back(pCore ? pCore->GetTableIndex() : -1);
    }
    return out;
  }
  static std::vector<std::string> Labels(CTBPostView* pView) {
    std::vector<std::string> labels;
    if (CMyGXTabWnd* pTabs = pView->GetTabWnd())
      for (int i = 0; i < pTabs->GetTabCount(); ++i) labels.push_back(pTabs->GetTabName(i).str());
    return labels;
  }
  static std::string Text(const char* key) { return CMsgDll::pfuncLoadStr(key, 0); }

  // Whether the selection command reached the view's queue: pumps and
  // looks for it among the posted messages.
  bool SelectionPosted(CTBPostView* pView) {
    AfxQueue::Pump();
    bool bFound = false;
    for (const AfxMessageLogEntry& e : AfxQueue::Log())
      bFound = bFound || (e.bPosted && e.hWnd == pView->m_hWnd && e.message == WM_COMMAND &&
                          LOWORD(e.wParam) == ID_TB_ACTIVE_NEW_DLG);
    return bFound;
  }
  void StartLog() {
    AfxQueue::Pump();
    AfxQueue::ClearLog();
    AfxQueue::EnableLog(TRUE);
  }

  CDataBase* ModelDB() { return doc.GetMDBCtrl()->GetModelDB(); }
  // Writes a model record, in place of the one under the key if any.
  template <class TClass, class TRec>
  void PutModelRecord(UINT nKey, const TRec& rec) {
    TClass* pTable = ModelDB()->Get<TClass>();
    if (pTable->Exist(nKey))
      ASSERT_TRUE(pTable->TR_Modify(nKey, rec));
    else
      ASSERT_TRUE(pTable->LoadRecord(nKey, rec));
  }
  CDataBase* PostDB() { return doc.GetMDBCtrl()->GetDBPost(); }

  CDBDoc doc;
  std::vector<HWND> frames;
};
