// Shared steps of the link table tests: free nodes to delete, a row's
// texts, an edit of a new row.
#pragma once

#include <string>
#include <vector>

#include "TableHarness.h"

template <class TTable>
class LinkTableTest : public TableTest<TTable> {
 protected:
  using Base = TableTest<TTable>;
  void SetUp() override { this->Open("model_basic.json"); }   // node key = 1000 + number

  // Nodes no member uses (keys 9001.., numbers 901..), free to delete.
  void AddFreeNodes(int n) {
    for (int i = 0; i < n; ++i) {
      T_PONT_D p;
      p.nNo = 901 + i;
      p.nStorK = 31;
      p.dX = 10.0 + i;
      ASSERT_TRUE(this->template Get<CClassPont>()->TR_Add(9001 + i, p));
    }
  }
  // The row showing a record key, 0 when none.
  ROWCOL RowOfKey(UINT nKey) {
    for (ROWCOL r = 1; r <= this->table->GetRecordRowCount(); ++r)
      if (this->table->GetRowRecordKey(r) == nKey) return r;
    return 0;
  }
  std::vector<std::string> Row(ROWCOL r, std::initializer_list<int> ids) {
    std::vector<std::string> v;
    for (int id : ids) v.push_back(this->Cell(r, id));
    return v;
  }
  // Types the texts into the append row (column id, text) and commits it.
  BOOL AddRow(std::initializer_list<std::pair<int, const char*>> cells) {
    const ROWCOL r = this->table->GetRecordRowCount() + 1;
    for (const auto& [id, text] : cells)
      if (!this->table->SimulateEdit(r, this->Col(id), text, FALSE)) return FALSE;
    return this->table->CommitRecordEdit();
  }
  // Edits cells of a stored row and commits it.
  BOOL EditCells(ROWCOL r, std::initializer_list<std::pair<int, const char*>> cells) {
    for (const auto& [id, text] : cells)
      if (!this->table->SimulateEdit(r, this->Col(id), text, FALSE)) return FALSE;
    return this->table->CommitRecordEdit();
  }
  std::string Msg(const char* key) { return CMsgDll::LoadStr(key).str(); }
  std::string Fmt(const char* key, const std::string& a) {
    CString s;
    s.Format(CMsgDll::LoadStr(key), a.c_str());
    return s.str();
  }
  std::string Fmt(const char* key, const std::string& a, const std::string& b) {
    CString s;
    s.Format(CMsgDll::LoadStr(key), a.c_str(), b.c_str());
    return s.str();
  }
  // The model as a file, to show that a refusal changed nothing.
  std::string Model() { return CModelFile::Write(*this->DB(), nullptr); }
};
