// A document loaded from a fixture, one open model table and the update
// path a view gives it: every hint of the document reaches the table's
// UpdateBuffer, as the model-table view passes it on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CDBUpdateConnector.h"
#include "CMsgDll.h"
#include "CScriptedUIDriver.h"
#include "framework/CTBCommonWnd.h"
#include "zyn_db.h"

class CTableLink : public CDBUpdateConnector {
 public:
  explicit CTableLink(CTBCommonWnd* pTable) : m_pTable(pTable) {}
  void OnUpdate(CView*, LPARAM lHint, CObject* pHint) override {
    if (m_bAttached && (lHint == 0 || lHint == 1 || lHint == 3)) m_pTable->UpdateBuffer(pHint);
  }
  CTBCommonWnd* m_pTable;
  bool m_bAttached = true;
};

inline CString Msg(const char* key) { return CMsgDll::LoadStr(key); }

template <class TTable>
class TableTest : public ::testing::Test {
 protected:
  CScriptedUIDriver driver;
  CUIDriverScope scope{&driver};
  std::unique_ptr<CDBDoc> doc;
  std::unique_ptr<TTable> table;
  std::unique_ptr<CTableLink> link;

  void Load(const char* fixture) {
    AfxUI::ClearRecords();
    doc = std::make_unique<CDBDoc>();
    CString err;
    ASSERT_TRUE(doc->LoadModel((std::string(ZYN_FIXTURE_DIR) + "/" + fixture).c_str(), err)) << err.str();
  }
  // Opens the table (of class T) on the loaded model as the view does.
  template <class T = TTable>
  void OpenTable(int nRunMode = 0) {
    link.reset();
    table = std::make_unique<T>();
    table->SetTableRunMode(nRunMode);
    table->InitTable();
    table->MakeItemEx(nullptr, -2, 0);
    table->OnAfterOpen();
    link = std::make_unique<CTableLink>(table.get());
    DB()->ClearTransactionLog();
  }
  void Open(const char* fixture, int nRunMode = 0) {
    Load(fixture);
    OpenTable(nRunMode);
  }
  void TearDown() override {
    link.reset();
    table.reset();
    doc.reset();
  }

  CDataBase* DB() { return doc->GetMDBCtrl()->GetModelDB(); }
  template <class C>
  C* Get() {
    return DB()->template Get<C>();
  }
  ROWCOL Col(int id) {
    ROWCOL c = 0;
    table->GetColumnNoFor(id, c);
    return c;
  }
  std::string Cell(ROWCOL r, int id) { return table->GetValueRowCol(r, Col(id)).str(); }
  std::vector<std::string> ColumnTexts(int id) {
    std::vector<std::string> v;
    for (ROWCOL r = 1; r <= table->GetRecordRowCount(); ++r) v.push_back(Cell(r, id));
    return v;
  }
  // The row whose column id shows the text, 0 when none.
  ROWCOL RowOf(int id, const std::string& text) {
    for (ROWCOL r = 1; r <= table->GetRecordRowCount(); ++r)
      if (Cell(r, id) == text) return r;
    return 0;
  }
  // Edits one cell of a row and commits the row.
  BOOL EditRow(ROWCOL r, int id, const char* text) {
    if (!table->SimulateEdit(r, Col(id), text, FALSE)) return FALSE;
    return table->CommitRecordEdit();
  }
  size_t Calls(const char* name, int nClassID) {
    size_t n = 0;
    for (const DBTrCall& c : DB()->GetTransactionLog()) n += c.strCall == name && c.nClassID == nClassID;
    return n;
  }
  std::string LastMessage() {
    return AfxUI::MessageBoxes().empty() ? std::string() : AfxUI::MessageBoxes().back().strText.str();
  }
};
