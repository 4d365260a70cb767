// The one way the table tests open a table: a document loaded from a
// fixture, a model-table view in a frame of that document, and the table
// built and filled by that view's own steps. Update hints reach the table
// the way they reach it in the application: the document hands them to its
// views, and the view's hint mapping decides what each one does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CMsgDll.h"
#include "CScriptedUIDriver.h"
#include "DB_CDataBase.h"
#include "framework/CTBCommonWnd.h"
#include "views/CTBPreView.h"
#include "zyn_db.h"

struct T_PMEMB_D;

// A model-table view that opens one table of a given kind and run mode.
// Tests may hold the document's hints back from it, as if the view had not
// heard them yet; everything else is the model-table view's own.
class CTBTestHostView : public CTBPreView {
  DECLARE_DYNCREATE(CTBTestHostView)
 public:
  // Run mode 0 of a single-table kind opens exactly as the application
  // asks for that kind. Otherwise the table becomes the one worksheet of a
  // workbook, as groups (run mode 1) and detail views (run mode 2) hold
  // their tables, with every row loaded. Null for a kind without a table.
  CTBCommonWnd* OpenKind(int nKind, int nRunMode);
  // The first kind whose table class has this name, -1 when none.
  static int KindOfClass(const char* lpszClassName);

  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  bool m_bHoldHints = false;
};

class TableHarness : public ::testing::Test {
 protected:
  CScriptedUIDriver driver;
  CUIDriverScope scope{&driver};
  std::unique_ptr<CDBDoc> doc;

  // A new document from tests/fixtures (closing every open view first).
  void Load(const char* fixture) { LoadFile(std::string(ZYN_FIXTURE_DIR) + "/" + fixture); }
  void LoadFile(const std::string& strPath);
  // Opens the table of class T, in a view of its own, on the loaded model.
  template <class T>
  T& OpenTable(int nRunMode = 0) {
    CTBCommonWnd* pTable = OpenClass(RUNTIME_CLASS(T)->m_lpszClassName, nRunMode);
    T* p = dynamic_cast<T*>(pTable);
    if (!p) throw std::runtime_error(std::string("no table opened for ") + RUNTIME_CLASS(T)->m_lpszClassName);
    return *p;
  }
  // Opens the table of a class by name, in a view of its own; null when
  // it has none.
  CTBCommonWnd* OpenClass(const char* lpszClassName, int nRunMode);
  // Opens a kind as the host does (SetTable), in a view of its own: a
  // worksheet's kind opens its whole workbook.
  CTBPreView* OpenAsHost(int nKind);
  // Holds the document's hints back from every open view, or lets them
  // through again.
  void HoldHints(bool bHold);
  // Closes every open view (their tables go with them).
  void CloseViews();
  // Closes the view opened last.
  void CloseLastView();
  void TearDown() override;

  CDataBase* DB() { return doc->GetMDBCtrl()->GetModelDB(); }
  // A design database for the loaded model: a physical member per member
  // that has parts (under the parts' physical-member key), typed and
  // storied as its member; adjust(member, physical member) may change it.
  void MakeDesignFromParts(const std::function<void(const T_MEMB_D&, T_PMEMB_D&)>& adjust = nullptr);
  template <class C>
  C* Get() {
    return DB()->template Get<C>();
  }


 public:
  static ROWCOL Col(CTBCommonWnd& t, int nColID);
  static std::string Cell(CTBCommonWnd& t, ROWCOL nRow, int nColID);
  // Every record row of the table as the grid copies it.
  static CString AllRowsText(CTBCommonWnd& t);
  static std::vector<std::string> ColumnTexts(CTBCommonWnd& t, int nColID);
  // The row whose column shows the text, 0 when none.
  static ROWCOL RowOf(CTBCommonWnd& t, int nColID, const std::string& strText);
  // The texts of a row as the table copies them, and a line of such texts
  // as a paste takes it.
  static std::vector<CString> RowCells(CTBCommonWnd& t, ROWCOL nRow);
  static CString TabLine(const std::vector<CString>& cells);
  // A refused paste's message: "Row n: reason".
  static CString RowMessage(ROWCOL nRow, const CString& reason);
 protected:
  // The database calls of that name on that class since the last open.
  std::vector<DBTrCall> CallsOf(const char* lpszCall, int nClassID);
  static CString Msg(const char* key) { return CMsgDll::LoadStr(key); }
  std::string LastMessage();

 private:
  // A new model-table view in a frame of the document, not built yet.
  CTBTestHostView* NewView();
  std::vector<HWND> m_frames;
  std::vector<CTBTestHostView*> m_views;
};

// A fixture with one table of class TTable (or a class derived from it)
// open at a time.
template <class TTable>
class TableTest : public TableHarness {
 protected:
  TTable* table = nullptr;

  // Opens the table (of class T) on the loaded model, closing the one open.
  template <class T = TTable>
  void OpenTable(int nRunMode = 0) {
    table = nullptr;
    CloseViews();
    table = &TableHarness::OpenTable<T>(nRunMode);
    DB()->ClearTransactionLog();
  }
  void Open(const char* fixture, int nRunMode = 0) {
    Load(fixture);
    OpenTable(nRunMode);
  }

  ROWCOL Col(int nColID) { return TableHarness::Col(*table, nColID); }
  std::string Cell(ROWCOL r, int nColID) { return TableHarness::Cell(*table, r, nColID); }
  std::vector<std::string> ColumnTexts(int nColID) { return TableHarness::ColumnTexts(*table, nColID); }
  ROWCOL RowOf(int nColID, const std::string& strText) { return TableHarness::RowOf(*table, nColID, strText); }
  // Edits one cell of a row and commits the row.
  BOOL EditRow(ROWCOL r, int nColID, const char* text) {
    if (!table->SimulateEdit(r, Col(nColID), text, FALSE)) return FALSE;
    return table->CommitRecordEdit();
  }
  size_t Calls(const char* lpszCall, int nClassID) { return CallsOf(lpszCall, nClassID).size(); }
};
