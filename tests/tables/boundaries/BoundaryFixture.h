// model_basic.json carries supports of nodes 1, 2, 3 and the free node 21
// (keys 1001, 1002, 1003, 1021), local axes of nodes 5, 6 and 21 (angles,
// three points, vectors) and elastic links 1 (nodes 1-2, general), 2 (4-3,
// rigid) and 3 (21-5, tension only). Node keys are 1000 + number.
#pragma once

#include <string>
#include <vector>

#include "TableHarness.h"
#include "zyn_db.h"

template <class TTable>
struct BoundaryTest : TableTest<TTable> {
  using TableTest<TTable>::table;
  void Open(int nRunMode = 0) { TableTest<TTable>::Open("model_basic.json", nRunMode); }
  CClassPont* Pont() { return this->template Get<CClassPont>(); }
  // The enabled state of the cells of these column ids in a row, '1' or '0'.
  std::string Enabled(ROWCOL r, std::initializer_list<int> ids) {
    std::string s;
    for (int id : ids) s += table->IsEnabledRowCol(r, this->Col(id)) ? '1' : '0';
    return s;
  }
  // Types texts into the cells of a row (the append row when r is 0) and
  // commits the row.
  BOOL EditCells(ROWCOL r, std::initializer_list<std::pair<int, const char*>> cells) {
    if (r == 0) r = table->GetAppendRow();
    for (const auto& [id, text] : cells)
      if (!table->SimulateEdit(r, this->Col(id), text, FALSE)) return FALSE;
    return table->CommitRecordEdit();
  }
  // Renumbers a node.
  void Renumber(UINT nKey, UINT nNo) {
    T_PONT_D p;
    ASSERT_TRUE(Pont()->Get(nKey, p));
    p.nNo = nNo;
    ASSERT_TRUE(Pont()->TR_Modify(nKey, p));
  }
  // A node that no member uses, at story 1F.
  UINT AddFreeNode(UINT nKey, UINT nNo) {
    T_PONT_D p;
    p.nNo = nNo;
    p.nStorK = 32;
    EXPECT_TRUE(Pont()->TR_Add(nKey, p));
    return nKey;
  }
  size_t Transactions() { return this->DB()->GetTransactionLog().size(); }
};
