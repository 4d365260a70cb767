// Graph data taken from a selected range of a table: one item per selected
// numeric column (title, unit label, the column's values), plus the labels
// of the selected rows.
#pragma once

#include "afx.h"

struct T_GRAPH_ITEM {
  CString strTitle;
  CString strUnit;
  CArray<double> aValues;
};

struct T_GRAPH_D {
  CArray<T_GRAPH_ITEM> aItems;
  CStringArray aRowLabels;   // x-axis labels, one per value
  void Clear() { aItems.RemoveAll(); aRowLabels.RemoveAll(); }
};
