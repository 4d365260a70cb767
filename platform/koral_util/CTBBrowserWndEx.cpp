#include "CTBBrowserWndEx.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <numeric>

#include "CDBDoc.h"
#include "CTBFrameworkDlg.h"
#include "CUnitCtrl.h"
#include "TBTextUtil.h"

IMPLEMENT_DYNAMIC(CTBBrowserWndEx, CTBBrowserWnd)

CTBBrowserWndEx::CTBBrowserWndEx() = default;
CTBBrowserWndEx::~CTBBrowserWndEx() = default;

// ---- Columns -----------------------------------------------------------------

int CTBBrowserWndEx::AddColInfo(LPCSTR lpszTitle, int nKind, int nUnitCode) {
  int id = m_ColTitles.Add(CString(lpszTitle ? lpszTitle : ""));
  m_ColKinds.Add(nKind);
  m_ColUnits.Add(nUnitCode);
  m_colOfId.push_back((ROWCOL)id + 1);
  return id;
}

CString CTBBrowserWndEx::GetColTitle(int nColID) const {
  return nColID >= 0 && nColID < m_ColTitles.GetSize() ? m_ColTitles[nColID] : CString();
}

int CTBBrowserWndEx::GetColUnit(int nColID) const {
  return nColID >= 0 && nColID < m_ColUnits.GetSize() ? m_ColUnits[nColID] : 0;
}

int CTBBrowserWndEx::GetColumnKind(int nColID) {
  return nColID >= 0 && nColID < m_ColKinds.GetSize() ? m_ColKinds[nColID] : 3;
}

BOOL CTBBrowserWndEx::GetColumnNoFor(int nColID, ROWCOL& nCol) {
  if (nColID < 0 || (size_t)nColID >= m_colOfId.size()) return FALSE;
  nCol = m_colOfId[(size_t)nColID];
  return TRUE;
}

BOOL CTBBrowserWndEx::GetColumnNoFor(LPCSTR lpszTitle, ROWCOL& nCol) {
  if (!lpszTitle) return FALSE;
  for (int id = 0; id < m_ColTitles.GetSize(); ++id)
    if (m_ColTitles[id] == lpszTitle) return GetColumnNoFor(id, nCol);
  return FALSE;
}

BOOL CTBBrowserWndEx::GetColumnIDFor(ROWCOL nCol, int& nColID) {
  for (size_t id = 0; id < m_colOfId.size(); ++id)
    if (m_colOfId[id] == nCol) {
      nColID = (int)id;
      return TRUE;
    }
  return FALSE;
}

void CTBBrowserWndEx::GetColumnMap(CArray<int>& colMap) {
  colMap.RemoveAll();
  for (ROWCOL c : m_colOfId) colMap.Add((int)c);
}

BOOL CTBBrowserWndEx::MoveCols(ROWCOL nFrom, ROWCOL nTo, ROWCOL nDest) {
  ROWCOL nCols = GetColCount();
  if (nFrom < 1 || nTo < nFrom || nTo > nCols || nDest < 1 || nDest > nCols + 1) return FALSE;
  if (nDest >= nFrom && nDest <= nTo + 1) return TRUE;  // no move
  // New order of the grid columns: order[newCol] = oldCol.
  std::vector<ROWCOL> order;
  for (ROWCOL c = 0; c <= nCols; ++c)
    if (c < nFrom || c > nTo) order.push_back(c);
  ROWCOL insertAt = nDest > nTo ? nDest - (nTo - nFrom + 1) : nDest;
  std::vector<ROWCOL> block;
  for (ROWCOL c = nFrom; c <= nTo; ++c) block.push_back(c);
  order.insert(order.begin() + insertAt, block.begin(), block.end());
  std::vector<ROWCOL> newOf(nCols + 1);
  for (ROWCOL nc = 0; nc <= nCols; ++nc) newOf[order[nc]] = nc;

  // Values, widths, hidden state and column styles move in the grid.
  if (!PermuteCols(newOf, GX_NOREDRAW)) return FALSE;
  std::set<ROWCOL> intend;
  for (ROWCOL c : m_hiddenByIntend) intend.insert(c <= nCols ? newOf[c] : c);
  m_hiddenByIntend.swap(intend);
  for (ROWCOL& c : m_colOfId)
    if (c <= nCols) c = newOf[c];
  if (!IsLockUpdate()) Redraw();
  return TRUE;
}

BOOL CTBBrowserWndEx::HideColsByIntend(ROWCOL nFrom, ROWCOL nTo, BOOL bHide) {
  if (nTo < nFrom) return FALSE;
  for (ROWCOL c = nFrom; c <= nTo; ++c) {
    if (bHide) m_hiddenByIntend.insert(c);
    else m_hiddenByIntend.erase(c);
  }
  return HideCols(nFrom, nTo, bHide, nullptr, IsLockUpdate() ? GX_NOREDRAW : GX_UPDATENOW);
}

BOOL CTBBrowserWndEx::IsHiddenByIntend(ROWCOL nCol) { return m_hiddenByIntend.count(nCol) ? TRUE : FALSE; }

CString CTBBrowserWndEx::GetUnitLabel(int nUnitCode) { return UnitLabelOf(nUnitCode); }

void CTBBrowserWndEx::SetHeaderTitle(int* pColIDs, int nCount, int nReserved) {
  std::vector<int> ids;
  if (pColIDs) ids.assign(pColIDs, pColIDs + std::max(0, nCount));
  else {
    ids.resize((size_t)m_ColTitles.GetSize());
    std::iota(ids.begin(), ids.end(), 0);
  }
  for (int id : ids) {
    ROWCOL c;
    if (!GetColumnNoFor(id, c) || c > GetColCount()) continue;
    CString title = m_ColTitles[id];
    CString unit = GetUnitLabel(m_ColUnits[id]);
    if (!unit.IsEmpty()) title += " (" + unit + ")";
    StoreValueRowCol(0, c, title, GX_VT_STRING);
  }
  if (!IsLockUpdate()) Redraw();
}

void CTBBrowserWndEx::ApplyPreference() {
  CArray<STBPrefItem>* pItems = GetPrefInfo(GetTableName());
  if (!pItems) return;
  BOOL bOldLock = LockUpdate(TRUE);
  BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  // Tables may list fewer items than columns: the rest keep their looks.
  for (int id = 0; id < pItems->GetSize(); ++id) {
    ROWCOL c;
    if (!GetColumnNoFor(id, c) || c > GetColCount()) continue;
    const STBPrefItem& it = (*pItems)[id];
    SetColWidth(c, c, std::max(0, it.m_nWidth), nullptr, GX_NOREDRAW);
    int kind = GetColumnKind(id);
    if (kind == 1 || kind == 2) {
      CGXStyle st;
      int fmt = it.m_nNotation == 1 ? GX_FMT_SCIENTIFIC
                : it.m_nNotation == 2 ? GX_FMT_FIXED
                : it.m_nNotation == 3 ? GX_FMT_GEN
                                      : GX_FMT_DEFAULT;
      st.SetFormat(fmt).SetPlaces(std::clamp(it.m_nDecimals, 0, 15));
      SetStyleRange(CGXRange().SetCols(c), st, gxOverride, 0, GX_NOREDRAW);
    }
  }
  GetParam()->SetLockReadOnly(bOldRO);
  LockUpdate(bOldLock);
  if (!bOldLock) Redraw();
}

// ---- Order and lookup ---------------------------------------------------------------

void CTBBrowserWndEx::GetEffectiveSortInfo(CTBSortInfoArray& out) {
  out.Copy(m_SortInfo);
  if (out.IsEmpty()) {
    int id = m_KeyColIDs.IsEmpty() ? 0 : m_KeyColIDs[0];
    out.Add(CTBSortInfo(id, GetColumnKind(id) == 3 ? 1 : 0, 0));
  }
}

void CTBBrowserWndEx::GetSortTextsOfRow(ROWCOL nRow, const CTBSortInfoArray& crit, std::vector<CString>& out) {
  out.clear();
  for (const CTBSortInfo& si : crit) {
    ROWCOL c;
    out.push_back(GetColumnNoFor(si.m_nColID, c) ? GetValueRowColBeforeEdit(nRow, c) : CString());
  }
}

int CTBBrowserWndEx::CompareSortTexts(const std::vector<CString>& a, const std::vector<CString>& b,
                                      const CTBSortInfoArray& crit) {
  for (int k = 0; k < crit.GetSize(); ++k) {
    LPCSTR x = (size_t)k < a.size() ? (LPCSTR)a[(size_t)k] : "";
    LPCSTR y = (size_t)k < b.size() ? (LPCSTR)b[(size_t)k] : "";
    int c = TBText::CompareSortText(x, y, crit[k].m_nSortType == 0);
    if (crit[k].m_nSortOrder != 0) c = -c;
    if (c) return c;
  }
  return 0;
}

BOOL CTBBrowserWndEx::FindRecordByKey(const CStringArray& sortTexts, ROWCOL& nRow) {
  CTBSortInfoArray crit;
  GetEffectiveSortInfo(crit);
  std::vector<CString> key(sortTexts.begin(), sortTexts.end());
  // Record rows in order; a new row in edit is not a record yet.
  ROWCOL n = GetRecordRowCount();
  ROWCOL skip = IsRowInEdit() && m_bEditIsInserted ? GetEditRow() : 0;
  ROWCOL count = n - (skip >= 1 && skip <= n ? 1 : 0);
  auto rowAt = [&](ROWCOL i) { ROWCOL r = i + 1; return skip && r >= skip ? r + 1 : r; };
  std::vector<CString> texts;
  // First position whose texts are not below the key.
  ROWCOL lo = 0, hi = count;
  while (lo < hi) {
    ROWCOL mid = lo + (hi - lo) / 2;
    GetSortTextsOfRow(rowAt(mid), crit, texts);
    if (CompareSortTexts(texts, key, crit) < 0) lo = mid + 1;
    else hi = mid;
  }
  if (lo < count) {
    GetSortTextsOfRow(rowAt(lo), crit, texts);
    if (CompareSortTexts(texts, key, crit) == 0) {
      nRow = rowAt(lo);
      return TRUE;
    }
  }
  nRow = lo < count ? rowAt(lo) : (count == 0 ? (skip == 1 ? 2 : 1) : rowAt(count - 1) + 1);
  return FALSE;
}

UINT CTBBrowserWndEx::GetRowKeyNumber(ROWCOL nRow) {
  if (UINT k = GetRowRecordKey(nRow)) return k;
  CString text = GetKeyStringBeforeEdit(nRow);
  return (UINT)std::strtoul(text, nullptr, 10);
}

namespace {

// One row of a one-number sort: the number's order-preserving bits, the
// record key, and the row.
struct SortItem {
  uint64_t bits;
  uint32_t key;
  uint32_t row;
};

// Sorts by (bits, key) with a stable least-significant-digit radix sort
// (16-bit digits), so items that tie keep their row order. Digits that
// every item shares are skipped. Spread columns tie rarely: the bits are
// sorted first and only the runs of equal bits are ordered by key; columns
// of few distinct numbers (many ties) take the key's digits in the same
// radix passes instead, which keeps ties of equal bits and key in row order.
void RadixPasses(std::vector<SortItem>& items, int dFirst) {
  const size_t n = items.size();
  constexpr int kDigits = 6;  // 0..1 the key, 2..5 the bits
  auto digitOf = [](const SortItem& it, int d) -> unsigned {
    return d < 2 ? (it.key >> (16 * d)) & 0xffffu : (unsigned)((it.bits >> (16 * (d - 2))) & 0xffffu);
  };
  std::vector<uint32_t> counts((size_t)kDigits << 16, 0);
  for (const SortItem& it : items)
    for (int d = dFirst; d < kDigits; ++d) ++counts[((size_t)d << 16) + digitOf(it, d)];
  std::vector<SortItem> tmp;
  for (int d = dFirst; d < kDigits; ++d) {
    uint32_t* c = counts.data() + ((size_t)d << 16);
    if (c[digitOf(items[0], d)] == n) continue;  // every item shares this digit
    if (tmp.empty()) tmp.resize(n);
    uint32_t sum = 0;
    for (size_t i = 0; i < (1u << 16); ++i) {
      uint32_t k = c[i];
      c[i] = sum;
      sum += k;
    }
    for (const SortItem& it : items) tmp[c[digitOf(it, d)]++] = it;
    items.swap(tmp);
  }
}

void RadixSortItems(std::vector<SortItem>& items) {
  const size_t n = items.size();
  if (n < 2) return;
  RadixPasses(items, 2);
  size_t nTied = 0;
  for (size_t i = 1; i < n; ++i) nTied += items[i].bits == items[i - 1].bits;
  if (nTied == 0) return;
  if (nTied > n / 16) {
    RadixPasses(items, 0);
    return;
  }
  auto byKeyThenRow = [](const SortItem& a, const SortItem& b) { return a.key != b.key ? a.key < b.key : a.row < b.row; };
  for (size_t i = 0; i < n;) {
    size_t j = i + 1;
    while (j < n && items[j].bits == items[i].bits) ++j;
    if (j - i > 1) std::sort(items.begin() + (ptrdiff_t)i, items.begin() + (ptrdiff_t)j, byKeyThenRow);
    i = j;
  }
}

}  // namespace

// A number's order-preserving bits (-0 as 0); FALSE for NaN.
static bool SortBits(double v, uint64_t& bits) {
  if (std::isnan(v)) return false;
  if (v == 0) v = 0.0;  // -0 sorts as 0
  std::memcpy(&bits, &v, sizeof bits);
  bits = (bits >> 63) ? ~bits : bits | (1ull << 63);
  return true;
}

void CTBBrowserWndEx::KeepColumnNumbers(int nColID, const std::vector<double>& values) {
  ROWCOL nCol = 0;
  const ROWCOL n = GetRecordRowCount();
  if (!HasOwnCellStore() || !GetColumnNoFor(nColID, nCol) || values.size() != n) return;
  std::vector<UINT> ids, keys;
  GetRowIdsAndKeys(1, n, ids, keys);
  NumberKeys& kept = m_numberKeys;
  kept.bValid = false;
  kept.bitsById.assign(ids.empty() ? 0 : (size_t)*std::max_element(ids.begin(), ids.end()) + 1, 0);
  for (ROWCOL i = 0; i < n; ++i)
    if (!SortBits(values[i], kept.bitsById[ids[i]])) return;
  kept.nCol = nCol;
  kept.nRows = n;
  kept.nEpoch = GetValueEpoch();
  kept.bValid = true;
}

// Whether two numbers could show alike in "%.15g": 15 significant digits
// step by at most 1e-14 of the value, so numbers further apart than twice
// that never round to one text.
static bool MayShowAlike15(double a, double b) {
  return std::fabs(a - b) <= 2e-14 * std::max(std::fabs(a), std::fabs(b));
}

BOOL CTBBrowserWndEx::SortByOneNumber(ROWCOL nCol, BOOL bDesc) {
  // Rows sort by the number's order-preserving bits, then the record key,
  // then the row. FALSE, nothing done, when a cell holds no number.
  const ROWCOL n = GetRecordRowCount();
  std::vector<UINT> ids, keys;
  GetRowIdsAndKeys(1, n, ids, keys);
  // The column's numbers as the last sort by it read them, by row id, while
  // no value of the own store has changed since: a re-sort then reads no
  // cell back.
  NumberKeys& kept = m_numberKeys;
  const bool bKept = HasOwnCellStore() && kept.bValid && kept.nCol == nCol && kept.nRows == n &&
                     kept.nEpoch == GetValueEpoch();
  if (!bKept) {
    kept.bValid = false;
    kept.bitsById.clear();
  }
  std::vector<SortItem> items(n);
  const uint64_t flip = bDesc ? ~uint64_t(0) : 0;
  auto keepAll = [&]() {
    kept.nCol = nCol;
    kept.nRows = n;
    kept.nEpoch = GetValueEpoch();
    kept.bValid = true;
  };
  auto keepBits = [&](UINT id, uint64_t bits) {
    if (kept.bitsById.size() <= id) kept.bitsById.resize((size_t)id + 1 + (size_t)n / 2, 0);
    kept.bitsById[id] = bits;
  };
  // The first sort by a column asks the source that wrote it for its
  // numbers; TRUE with items in their final order, FALSE (items and kept
  // untouched) when the cells must be read.
  auto sortFromSource = [&]() -> bool {
    int nColID = -1;
    std::vector<double> values;
    BOOL bRaw = FALSE;
    if (!HasOwnCellStore() || !GetColumnIDFor(nCol, nColID) || !SourceColumnNumbers(nColID, keys, values, bRaw) ||
        values.size() != n)
      return false;
    std::vector<uint64_t> bits(n);
    for (ROWCOL i = 0; i < n; ++i)
      if (!std::isfinite(values[i]) || !keys[i] || !SortBits(values[i], bits[i])) return false;
    bool bSorted = true;
    for (ROWCOL i = 0; i < n; ++i) {
      items[i] = SortItem{bits[i] ^ flip, (uint32_t)keys[i], (uint32_t)i};
      if (i && bSorted) {
        const SortItem& a = items[i - 1];
        bSorted = a.bits < items[i].bits || (a.bits == items[i].bits && a.key <= items[i].key);
      }
    }
    if (!bSorted) RadixSortItems(items);
    if (bRaw) {
      // Neighbours that may show alike take the numbers their cells show:
      // equal ones then tie and their record keys decide. Rounding keeps
      // the order, so only such runs can move. Equal values tie already: a
      // run needs settling only where two of its neighbours differ, and
      // each distinct value of it is shown once.
      for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        bool bDiffer = false;
        while (j < n && MayShowAlike15(values[items[j - 1].row], values[items[j].row])) {
          bDiffer = bDiffer || items[j - 1].bits != items[j].bits;
          ++j;
        }
        if (bDiffer) {
          uint64_t shownBits = 0;
          for (size_t k = i; k < j; ++k) {
            const uint32_t r = items[k].row;
            if (k == i || items[k].bits != items[k - 1].bits) {
              double shown;
              if (!SourceShownNumber(nColID, keys[r], shown) || !std::isfinite(shown) || !SortBits(shown, shownBits))
                return false;
            }
            bits[r] = shownBits;
          }
          for (size_t k = i; k < j; ++k) items[k].bits = bits[items[k].row] ^ flip;
          std::sort(items.begin() + (ptrdiff_t)i, items.begin() + (ptrdiff_t)j, [](const SortItem& a, const SortItem& b) {
            return a.bits != b.bits ? a.bits < b.bits : (a.key != b.key ? a.key < b.key : a.row < b.row);
          });
        }
        i = j;
      }
    }
    for (ROWCOL i = 0; i < n; ++i) keepBits(ids[i], bits[i]);
    keepAll();
    return true;
  };
  if (!bKept && sortFromSource()) {
    // items are in order
  } else {
    if (!bKept) {
      kept.bValid = false;
      kept.bitsById.clear();
    }
    bool bSorted = true;
    for (ROWCOL i = 0; i < n; ++i) {
      uint64_t bits;
      if (bKept) {
        bits = kept.bitsById[ids[i]];
      } else {
        CGXCellData d;
        double v;
        GetCellDataRowCol(i + 1, nCol, d);
        if (d.nKind == CGXCellData::kNumber) v = d.dValue;
        else if (d.nKind != CGXCellData::kText || !TBText::ParseSortNumber(d.text, v)) return FALSE;
        if (!SortBits(v, bits)) return FALSE;
        keepBits(ids[i], bits);
      }
      const uint32_t key = keys[i] ? keys[i] : (uint32_t)GetRowKeyNumber(i + 1);
      items[i] = SortItem{bits ^ flip, key, (uint32_t)i};
      if (i && bSorted) {
        const SortItem& a = items[i - 1];
        bSorted = a.bits < items[i].bits || (a.bits == items[i].bits && a.key <= items[i].key);
      }
    }
    if (!bKept && HasOwnCellStore()) keepAll();
    if (bSorted) return TRUE;
    RadixSortItems(items);
  }
  std::vector<ROWCOL> order(n);
  bool bSame = true;
  for (ROWCOL i = 0; i < n; ++i) {
    order[i] = (ROWCOL)items[i].row + 1;
    bSame = bSame && items[i].row == i;
  }
  items = std::vector<SortItem>();
  if (!bSame) PermuteRows(1, order, GX_NOREDRAW);
  return TRUE;
}

BOOL CTBBrowserWndEx::SortTable(const CTBSortInfoArray& sortInfo) {
  if (IsRowInEdit()) return FALSE;
  CTBSortInfoArray crit;
  crit.Copy(sortInfo);
  if (&sortInfo != &m_SortInfo) m_SortInfo.Copy(crit);
  if (crit.IsEmpty()) GetEffectiveSortInfo(crit);
  ROWCOL n = GetRecordRowCount();
  if (n < 2) return TRUE;
  // The rows are reordered, not rewritten: each row's sort key is read
  // once through the cell source (typed, no text copied), and rows that
  // sort alike keep the order of their record keys.
  const size_t nCrit = (size_t)crit.GetSize();
  std::vector<ROWCOL> cols(nCrit, 0);
  for (size_t k = 0; k < nCrit; ++k)
    if (!GetColumnNoFor(crit[(int)k].m_nColID, cols[k])) cols[k] = 0;
  if (nCrit == 1 && crit[0].m_nSortType == 0 && cols[0] && SortByOneNumber(cols[0], crit[0].m_nSortOrder != 0)) {
    if (!IsLockUpdate()) Redraw();
    return TRUE;
  }
  struct Part {
    double d = 0;
    std::string_view s;  // the text; for a number, its " - " suffix if any
    bool bNum = false;
  };
  std::vector<Part> parts((size_t)n * nCrit);
  std::vector<UINT> keys(n);
  std::deque<std::string> made;  // texts a source makes (numbers, checks)
  for (ROWCOL r = 1; r <= n; ++r) {
    for (size_t k = 0; k < nCrit; ++k) {
      Part& p = parts[(size_t)(r - 1) * nCrit + k];
      CGXCellData d;
      if (cols[k]) GetCellDataRowCol(r, cols[k], d);
      const bool bNumeric = crit[(int)k].m_nSortType == 0;
      if (d.nKind == CGXCellData::kNumber && bNumeric) {
        p.d = d.dValue;
        p.bNum = true;
        continue;
      }
      if (d.nKind == CGXCellData::kText) {
        p.s = d.text;
      } else if (d.nKind != CGXCellData::kNone) {
        // A number or check state compared as text: its shown value.
        made.push_back(CString(GetValueRowCol(r, cols[k])).str());
        p.s = made.back();
      }
      if (bNumeric) {
        std::string_view suffix;
        p.bNum = TBText::ParseSortNumberWithSuffix(p.s, p.d, suffix);
        if (p.bNum) p.s = suffix;
      }
    }
    keys[r - 1] = GetRowKeyNumber(r);
  }
  // Negative, zero or positive; the record key decides among equal texts.
  auto compare = [&](ROWCOL a, ROWCOL b) {
    for (size_t k = 0; k < nCrit; ++k) {
      const Part& x = parts[(size_t)a * nCrit + k];
      const Part& y = parts[(size_t)b * nCrit + k];
      int c;
      if (x.bNum && y.bNum) c = x.d < y.d ? -1 : (x.d > y.d ? 1 : (x.s < y.s ? -1 : (x.s == y.s ? 0 : 1)));
      else if (x.bNum != y.bNum) c = x.bNum ? -1 : 1;
      else c = x.s.compare(y.s) < 0 ? -1 : (x.s == y.s ? 0 : 1);
      if (crit[(int)k].m_nSortOrder != 0) c = -c;
      if (c) return c;
    }
    return keys[a] < keys[b] ? -1 : (keys[a] > keys[b] ? 1 : 0);
  };
  std::vector<ROWCOL> order(n);
  std::iota(order.begin(), order.end(), 0);
  {
    // Rows equal in every criterion and key keep their order.
    auto less = [&](ROWCOL a, ROWCOL b) {
      int c = compare(a, b);
      return c ? c < 0 : a < b;
    };
    if (!std::is_sorted(order.begin(), order.end(), less)) {
      std::sort(order.begin(), order.end(), less);
      for (ROWCOL& r : order) ++r;
      PermuteRows(1, order, GX_NOREDRAW);
    }
  }
  if (!IsLockUpdate()) Redraw();
  return TRUE;
}

// ---- Filling ---------------------------------------------------------------------------

void CTBBrowserWndEx::MakeItemEx(UINT* pKeys, int nCount, int nFlag) {
  BOOL bOldLock = LockUpdate(TRUE);
  ROWCOL curRow = 0, curCol = 0;
  BOOL bHadCur = GetCurrentCell(curRow, curCol);
  CArray<int> colMap;
  GetColumnMap(colMap);
  if (!pKeys && nCount == -2) {
    int n = std::max(0, GetRecordCount());
    SetRecordCount((ROWCOL)n, 0);
    LoadAllRecords(n, colMap);
  } else {
    int n = std::max(0, nCount);
    SetRecordCount((ROWCOL)n, 0);
    if (pKeys && n > 0) LoadRecordsByKeys(n, pKeys, colMap);
  }
  if (!m_SortInfo.IsEmpty()) SortTable(m_SortInfo);
  if (nFlag == 1 && bHadCur) {
    ROWCOL n = GetRowCount();
    if (n >= 1) {
      ROWCOL r = std::min(curRow, n);
      if (!SetCurrentCell(r, curCol, GX_NOREDRAW) && !SetLeftValidCell(r, curCol)) SetRightValidCell(r, curCol);
    }
  }
  LockUpdate(bOldLock);
  if (!bOldLock) Redraw();
}

BOOL CTBBrowserWndEx::ShowSortDlg() {
  CTBSortDlg dlg(this);
  if (dlg.DoModal() != IDOK) return FALSE;
  return SortTable(dlg.m_SortInfo);
}
