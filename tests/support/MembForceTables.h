// What the member-force table tests share: a result table opened on a
// core, the texts of one record and the hidden state of its block's rows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CTBCore.h"
#include "tables/TBTableList.h"

template <class T>
T* OpenResultTable(CTBCore& core) {
  T* ds = dynamic_cast<T*>(TBNewResult<T>());
  core.SetDataSrc(ds);
  core.Initialize();
  core.GetRecCtrl()->ReadRecords();
  return ds;
}

// Record n loaded (its load answering nExpect) and its nFields texts.
inline std::vector<std::string> RecordTexts(CTBDataSrc* ds, int n, int nFields, int nExpect = 1) {
  std::vector<CString> t((size_t)nFields);
  EXPECT_EQ(ds->LoadResultRecord(n), nExpect);
  ds->GetRecordTexts(t.data());
  std::vector<std::string> out;
  for (const CString& s : t) out.push_back(s.str());
  return out;
}

// The hidden state of the nRows rows of record n's block, "1" hidden.
inline std::string HiddenRows(CTBCore& core, int n, int nRows) {
  ROWCOL r = 0, c = 0;
  EXPECT_TRUE(core.GetRecCtrl()->GetRecFldRowCol(n, 1, r, c));
  std::string s;
  for (int k = 0; k < nRows; ++k) s += core.IsRowHidden(r + (ROWCOL)k) ? '1' : '0';
  return s;
}
