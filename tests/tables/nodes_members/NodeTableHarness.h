// A document with a model, an open node table and the update path a view
// gives it: every hint of the document reaches the table's UpdateBuffer
// (unless detached), as CTBView::OnUpdate would pass it on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CDBUpdateConnector.h"
#include "CScriptedUIDriver.h"
#include "tables/model/nodes_members/CTBPont.h"
#include "zyn_db.h"

class CTableUpdateLink : public CDBUpdateConnector {
 public:
  explicit CTableUpdateLink(CTBCommonWnd* pTable) : m_pTable(pTable) {}
  void OnUpdate(CView*, LPARAM lHint, CObject* pHint) override {
    if (m_bAttached && (lHint == 0 || lHint == 1 || lHint == 3)) m_pTable->UpdateBuffer(pHint);
    if (m_bAttached && lHint == 4) m_pTable->UnitChanged();
  }
  CTBCommonWnd* m_pTable;
  bool m_bAttached = true;
};

class NodeTableTest : public ::testing::Test {
 protected:
  CScriptedUIDriver driver;
  CUIDriverScope scope{&driver};
  std::unique_ptr<CDBDoc> doc;
  std::unique_ptr<CTBPont> table;
  std::unique_ptr<CTableUpdateLink> link;

  void Open(const char* fixture = "nodes_small.json", int nRunMode = 0) {
    AfxUI::ClearRecords();
    doc = std::make_unique<CDBDoc>();
    CString err;
    ASSERT_TRUE(doc->LoadModel((std::string(ZYN_FIXTURE_DIR) + "/" + fixture).c_str(), err)) << err.str();
    table = std::make_unique<CTBPont>();
    table->SetTableRunMode(nRunMode);
    table->InitTable();
    table->MakeItemEx(nullptr, -2, 0);
    table->OnAfterOpen();
    link = std::make_unique<CTableUpdateLink>(table.get());
    DB()->ClearTransactionLog();
  }
  void TearDown() override {
    link.reset();
    table.reset();
    doc.reset();
  }

  CDataBase* DB() { return doc->GetMDBCtrl()->GetModelDB(); }
  CClassPont* Pont() { return DB()->Get<CClassPont>(); }
  ROWCOL Col(int id) {
    ROWCOL c = 0;
    table->GetColumnNoFor(id, c);
    return c;
  }
  std::string Cell(ROWCOL r, int id) { return table->GetValueRowCol(r, Col(id)).str(); }
  // Row of a node key, 0 when not shown.
  ROWCOL RowOfKey(UINT key) {
    for (ROWCOL r = 1; r <= table->GetRecordRowCount(); ++r)
      if (Cell(r, CTBPont::ID_KEY) == std::to_string(key)) return r;
    return 0;
  }
  std::vector<std::string> ColumnTexts(int id) {
    std::vector<std::string> v;
    for (ROWCOL r = 1; r <= table->GetRecordRowCount(); ++r) v.push_back(Cell(r, id));
    return v;
  }
  std::vector<DBTrCall> Calls(const char* name) {
    std::vector<DBTrCall> v;
    for (const DBTrCall& c : DB()->GetTransactionLog())
      if (c.strCall == name && c.nClassID == CClassPont::m_nClassID) v.push_back(c);
    return v;
  }
};
