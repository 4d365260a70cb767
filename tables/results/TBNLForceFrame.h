// What the nonlinear member-force tables share (time histories here; the
// pushover and hinge families take the same pieces): a header of two rows
// whose force columns come in (value, time or step) pairs, the set of load
// labels a table has shown at the head of a load block, the alternating
// colour of load blocks, and the average over every nonlinear time-history
// case of the result database.
#pragma once

#include <cmath>
#include <span>

#include "CClassPThnc.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMapEx.h"
#include "CPostCtrl.h"
#include "CString.h"
#include "framework/CTBPostDS.h"

class CTBCore;
class CGXStyle;

namespace TBNLForceFrame {

// Header of two rows over nCols columns: columns 1..nLeading cover both
// rows; then nPairs pairs, each pair's group title merged over row 1 and,
// in row 2, pszValueKey with the pair's unit and pszSecondKey without; the
// columns after the pairs have a title in row 1 alone.
struct PairHeader {
  std::span<const char* const> leadingKeys;
  std::span<const int> leadingUnits;
  std::span<const char* const> groupKeys;
  std::span<const int> groupUnits;
  const char* pszValueKey;
  const char* pszSecondKey;
  std::span<const char* const> trailingKeys;
};
void BuildPairHeader(CTBCore* pCore, const PairHeader& h);

// The load label of an entry: the case's name (the average's for the
// average key), a space and the suffix of its value type: "max" for 1,
// "min" for -1, "all" for any other.
CString LoadLabel(const CString& strCase, int nValueType);

// The labels shown at the head of a load block since the last rebuild.
class LabelSet {
 public:
  LabelSet() { m_Map.InitHashTable(101); }
  void Clear() { m_Map.RemoveAll(); }
  void Add(const CString& s) {
    int n = 0;
    if (!m_Map.Lookup(s, n)) m_Map.SetAt(s, (int)m_Map.GetCount());
  }
  bool Has(const CString& s) const {
    int n = 0;
    return m_Map.Lookup(s, n) != 0;
  }
  int Count() const { return (int)m_Map.GetCount(); }

 private:
  mutable CMapEx<CString, LPCSTR, int, int> m_Map;
};

// Colours the cell of grid row nRow by its record's load block when the
// record's load label (field nLabelField, 0-based) is in the set: blocks
// of M records alternate between the two band colours. The current cell,
// a row outside the records and M = 0 change nothing.
void ColourLoadBlock(CTBCore* pCore, ULONG nRow, ULONG nCol, CGXStyle& style, const LabelSet& labels, int M,
                     int nLabelField);

// The mean over every nonlinear time-history case of the result database,
// the chosen entries aside. read(pPost, max, min, timeOfMax, timeOfMin)
// reads one case (selected, the nonlinear-result flag set to 1 before the
// selection and kept); values(rec) spans a record's numbers. Value type 1
// gives the mean maxima and their mean times, -1 the mean minima and
// theirs, 0 per number the larger magnitude of the two with the mean time
// of the minima only when their magnitude is strictly larger. values and
// times come in cleared and stay so for any other value type or without a
// case. Each case is read once.
template <class Rec, class Read, class Values>
void AverageForces(CDBDoc* pDoc, UINT nLoadType, int nValueType, Read read, Values values, Rec& out, Rec& outTime) {
  CPostCtrl* pPost = pDoc ? pDoc->GetPostCtrl() : nullptr;
  CClassPThnc cases;
  if (!pPost || !pDoc->GetMDBCtrl() || !cases.ConnectToDB(pDoc->GetMDBCtrl()->GetDBPost())) return;
  CArray<UINT> keys;
  cases.GetKeyList(keys);
  if (keys.GetSize() == 0) return;
  Rec maxSum, minSum, maxTime, minTime;
  for (int e = 0; e < keys.GetSize(); ++e) {
    T_PLCOM_D comb;
    MakePostLoadComb(pDoc, nLoadType, keys[e], comb);
    pPost->m_nNonlinearResult = 1;
    pPost->SelectLoadComb(comb, 0, 0);
    Rec hi, lo, thi, tlo;
    read(pPost, hi, lo, thi, tlo);
    const auto h = values(hi), l = values(lo), th = values(thi), tl = values(tlo);
    const auto mx = values(maxSum), mn = values(minSum), tmx = values(maxTime), tmn = values(minTime);
    for (size_t k = 0; k < mx.size(); ++k) {
      mx[k] += h[k];
      mn[k] += l[k];
      tmx[k] += th[k];
      tmn[k] += tl[k];
    }
  }
  const double f = 1.0 / (double)keys.GetSize();
  const auto mx = values(maxSum), mn = values(minSum), tmx = values(maxTime), tmn = values(minTime);
  const auto o = values(out), ot = values(outTime);
  for (size_t k = 0; k < o.size(); ++k) {
    const double hi = mx[k] * f, lo = mn[k] * f, thi = tmx[k] * f, tlo = tmn[k] * f;
    if (nValueType == 1) {
      o[k] = hi;
      ot[k] = thi;
    } else if (nValueType == -1) {
      o[k] = lo;
      ot[k] = tlo;
    } else if (nValueType == 0) {
      const bool bMin = std::fabs(lo) > std::fabs(hi);
      o[k] = bMin ? std::fabs(lo) : std::fabs(hi);
      ot[k] = bMin ? tlo : thi;
    }
  }
}

}  // namespace TBNLForceFrame
