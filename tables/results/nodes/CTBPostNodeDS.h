// CTBPostNodeDS: result tables whose records are keyed by node: the key
// list is every node of the result database, and the tables showing one
// row per node and load case share their presentation (header height,
// the result-cell styles, the hidden load-order column, sort by load order
// then node).
#pragma once

#include "framework/CTBPostDS1.h"
#include "tables/results/TBResultColumns.h"

class CTBPostNodeDS : public CTBPostDS1 {
 public:
  CTBPostNodeDS() { m_nKeyType = 1; }
  void FillKeyList(CArray<UINT>& keys) override;

 protected:
  // Header height 36, the cell styles, the load-order column hidden, the
  // preferences of the table name, sorted by load order then by node
  // (column 1).
  void InitNodeCaseTable(const TBResultColumns::StyleSpans& spans, int nOrderCol, const CString& strTableName);
};
