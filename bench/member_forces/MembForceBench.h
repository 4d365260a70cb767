// What the member-force benchmarks share: every record of an open table
// loaded and written, in order, into texts reused throughout.
#pragma once

#include <vector>

#include "CTBCore.h"

namespace zyn_bench {

inline size_t WriteAllRecords(CTBCore& core, int nFields) {
  CTBDataSrc* ds = core.GetDataSrc();
  const int N = ds->GetResultRecordCount();
  std::vector<CString> texts((size_t)nFields);
  size_t total = 0;
  for (int r = 1; r <= N; ++r) {
    ds->LoadResultRecord(r);
    ds->GetRecordTexts(texts.data());
    total += texts[6].GetLength();
  }
  return total;
}

}  // namespace zyn_bench
