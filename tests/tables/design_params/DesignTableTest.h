// What the design-parameter table tests share: a table open on a fixture,
// with a row's texts as the grid holds them (hidden columns too) and rows
// of texts as a paste takes them.
#pragma once

#include <string>
#include <vector>

#include "TableHarness.h"

template <class TTable>
struct DesignTableTest : TableTest<TTable> {
  CClassMemb* Memb() { return this->template Get<CClassMemb>(); }
  BOOL Enabled(ROWCOL r, int nColID) { return this->table->LookupStyleRowCol(r, this->Col(nColID)).GetEnabled(); }
  void Renumber(UINT nKey, UINT nNo) {
    T_MEMB_D m;
    ASSERT_TRUE(Memb()->Get(nKey, m));
    m.nNo = nNo;
    ASSERT_TRUE(Memb()->TR_Modify(nKey, m));
  }
  // A row's cells as the grid holds them, of this table or another.
  std::vector<std::string> RowTexts(ROWCOL r) { return RowTexts(*this->table, r); }
  static std::vector<std::string> RowTexts(CTBCommonWnd& t, ROWCOL r) {
    std::vector<std::string> row;
    for (ROWCOL c = 1; c <= t.GetColCount(); ++c) row.push_back(t.GetValueRowCol(r, c).str());
    return row;
  }
  static CString Lines(std::initializer_list<std::vector<std::string>> rows) {
    std::string text;
    for (const auto& cells : rows) {
      for (size_t i = 0; i < cells.size(); ++i) text += (i ? "\t" : "") + cells[i];
      text += "\n";
    }
    return CString(text.c_str());
  }
};
