// The chosen load cases of a result source as the rows read them: per
// position of the load-case arrays, the combination record and its display
// name, made once and remade when the position's entry changes.
#pragma once

#include <vector>

#include "CPostCtrl.h"
#include "CString.h"

class CTBPostDS;

class TBLoadCaseCache {
 public:
  struct Entry {
    UINT nType = 0, nKey = 0;
    int nValueType = 0;
    bool bMade = false;
    T_PLCOM_D comb;
    CString strName;
  };
  void Clear() {
    m_entries.clear();
    m_pSelectedIn = nullptr;
  }
  // Position i (0-based) of the source's chosen load cases.
  const Entry& Of(const CTBPostDS& ds, int i);
  // Selects position i's combination in the document's result controller;
  // null (nothing selected) without a controller.
  CPostCtrl* Select(const CTBPostDS& ds, int i);

  // The stored rows a read of position i gives, when its combination is
  // one case component read as stored (the controller reads such a
  // selection straight from the case's rows), and how a read turns a
  // stored value into the one delivered: the same arithmetic, so a pass
  // over one case's records looks the case up once, then each key. The
  // rows belong to the post database: held for one record pass
  // (TBRecordPass) at most.
  struct LoneRows {
    const DBPostRows* pRows = nullptr;
    double dFactor = 1;
    bool bMaxMin = false;
    double unit[kDBPostMaxComp] = {};
    // Component k of stored row r as the read delivers it (a maximum or a
    // sum from 0 of the one component, in the current units).
    double Value(size_t r, int k) const {
      const double v = pRows->ValuesAt(r)[k];
      return (bMaxMin ? dFactor * v : 0.0 + dFactor * v) / unit[k];
    }
  };
  // False (out untouched) when a read of position i evaluates the
  // combination, or there is no controller or no such case.
  bool GetLoneRows(const CTBPostDS& ds, int i, int nQuantity, LoneRows& out);

 private:
  std::vector<Entry> m_entries;
  // The position this cache selected last, in which controller, and that
  // controller's selection count just after: while it stays, a pass over
  // one case's records selects the case once, not once a record.
  CPostCtrl* m_pSelectedIn = nullptr;
  int m_nSelected = -1;
  unsigned m_nSelectionsThen = 0;
};

// Reads one image of a result by the value type of its load case: 0 the
// envelope (third image), -1 the minimum (second), anything else the
// maximum or single value (first). `read(p1, p2, p3)` is the reader.
template <class Rec, class Read>
int ReadImageOfValueType(int nValueType, Rec& rec, Read read) {
  switch (nValueType) {
    case 0: return read(nullptr, nullptr, &rec);
    case -1: return read(nullptr, &rec, nullptr);
    default: return read(&rec, nullptr, nullptr);
  }
}
