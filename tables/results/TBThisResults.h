// What the time-history and link result tables share: a header of two rows
// (leading columns over both rows, then a value and a time column under
// each component), record fields placed in any row of a record, the image a
// value type reads, the combination record of a load entry and the average
// over every linear time-history case of the result database.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <type_traits>

#include "CClassPThlc.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "framework/CTBPostDS.h"
#include "tables/results/TBResultColumns.h"

class CTBCore;

namespace TBThisResults {

// The load-case key of the average pseudo case in the load-entry lists.
constexpr UINT kAverageKey = 10000;

// Two header rows over a column table: columns 1..nLeading each cover both
// rows; then pairs of columns, the value column's title over the pair in
// row 1 and, in row 2, pszValueTitle (null: the pair's own title) with the
// value column's unit and pszTimeTitle without one; the last column's title
// in row 1 alone.
void BuildPeakHeader(CTBCore* pCore, std::span<const TBResultColumn> cols, int nLeading, const char* pszValueTitle,
                     const char* pszTimeTitle);

// Header row 1 gets nFirst, the further header rows nRest.
void SetHeaderHeights(CTBCore* pCore, int nFirst, int nRest);

// A record field: record row, header column, title key, kind, unit code.
struct Field {
  int nRecRow, nCol;
  const char* pszTitleKey;
  int nKind, nUnit;
};
void AddField(CTBCore* pCore, const Field& f);
// Format-dialog columns for header columns first..last of a column table.
void AddStyleColumns(CTBCore* pCore, std::span<const TBResultColumn> cols, int nFirst, int nLast);

// Which of the three images a value type reads: 0 the maximum (value types
// 1 and 2 and any other), 1 the minimum (-1), 2 the envelope (0). A time
// reader's time image is three further on.
constexpr int ImageOf(int nValueType) { return nValueType == 0 ? 2 : nValueType == -1 ? 1 : 0; }

// Every node key of the result database (none without one).
void FillPostNodeKeys(CMDBCtrl* pMDBCtrl, CArray<UINT>& keys);

// The combination record of a load entry: the average pseudo case is an
// initialised record under the average's name, any other is made from the
// entry's load type and key.
void MakeEntryComb(CDBDoc* pDoc, UINT nKey, UINT nType, T_PLCOM_D& comb);

// A time text: "%f" (six decimals) or "%.15g"/"%.13g" as asked.
void SetFixed(CString& out, double d);
void SetGeneral(CString& out, double d, int nDigits);

// The components of the result records, by index.
inline double& Comp(T_DISP_D& r, int i) {
  static constexpr double T_DISP_D::*m[6] = {&T_DISP_D::DX, &T_DISP_D::DY, &T_DISP_D::DZ,
                                             &T_DISP_D::RX, &T_DISP_D::RY, &T_DISP_D::RZ};
  return r.*m[i];
}
inline double& Comp(T_REAC_D& r, int i) {
  static constexpr double T_REAC_D::*m[6] = {&T_REAC_D::FX, &T_REAC_D::FY, &T_REAC_D::FZ,
                                             &T_REAC_D::MX, &T_REAC_D::MY, &T_REAC_D::MZ};
  return r.*m[i];
}
inline double& Comp(T_STEK_D& r, int i) { return i < 6 ? r.dI[i] : r.dJ[i - 6]; }
template <class Rec>
constexpr int CompCount() {
  return std::is_same_v<Rec, T_STEK_D> ? 12 : 6;
}

// A time-history reader of CThisInfo (key, three value images, three time
// images).
template <class Rec>
using Reader = int (CThisInfo::*)(UINT, Rec*, Rec*, Rec*, Rec*, Rec*, Rec*);

// Reads the images of a value type into values and times, the others null.
template <class Rec>
int ReadWithTime(CPostCtrl* pPost, Reader<Rec> reader, UINT nKey, int nValueType, Rec& values, Rec& times) {
  Rec* p[6] = {};
  const int i = ImageOf(nValueType);
  p[i] = &values;
  p[3 + i] = &times;
  return (pPost->GetThisInfo()->*reader)(nKey, p[0], p[1], p[2], p[3], p[4], p[5]);
}

// Every linear (bNonlinear false) or nonlinear time-history case key of
// the result database; none without one.
void HistoryCaseKeys(CDBDoc* pDoc, bool bNonlinear, CArray<UINT>& keys);
// Selects a case of that kind for the time readers of CThisInfo.
inline void SelectHistory(CPostCtrl* pPost, bool bNonlinear, UINT nKey) {
  if (bNonlinear) pPost->SelectThnc(nKey);
  else pPost->SelectThlc(nKey);
}

// The mean over every linear (nonlinear with bNonlinear) time-history case
// of the result database, whatever load entries are chosen; values and
// times come in cleared.
// Maximum or minimum: the mean of the signed peaks and of their times.
// All: per component the larger of the mean minimum's and the mean
// maximum's magnitudes, the minimum only when strictly larger, with the
// mean time of the minima when the magnitudes tie or the minimum wins.
// Without a case everything stays 0.
template <class Rec>
void AverageWithTime(CDBDoc* pDoc, Reader<Rec> reader, UINT nKey, UINT nType, int nValueType, Rec& values,
                     Rec& times, bool bNonlinear = false) {
  CPostCtrl* pPost = pDoc ? pDoc->GetPostCtrl() : nullptr;
  if (!pPost) return;
  CArray<UINT> keys;
  HistoryCaseKeys(pDoc, bNonlinear, keys);
  constexpr int N = CompCount<Rec>();
  Rec minSum, minTime, maxSum, maxTime;
  for (int e = 0; e < keys.GetSize(); ++e) {
    T_PLCOM_D comb;
    MakePostLoadComb(pDoc, nType, keys[e], comb);
    pPost->SelectLoadComb(comb, 0, 0);
    SelectHistory(pPost, bNonlinear, keys[e]);
    // Each read starts from zeros: a case without a row adds nothing.
    auto add = [&](int nSide, Rec& sum, Rec& time) {
      Rec v, t;
      ReadWithTime(pPost, reader, nKey, nSide, v, t);
      for (int i = 0; i < N; ++i) {
        Comp(sum, i) += Comp(v, i);
        Comp(time, i) += Comp(t, i);
      }
    };
    if (nValueType != 0) {
      add(nValueType == -1 ? -1 : 1, values, times);
    } else {
      add(-1, minSum, minTime);
      add(1, maxSum, maxTime);
    }
  }
  if (nValueType == 0) {
    for (int i = 0; i < N; ++i) {
      const double lo = std::fabs(Comp(minSum, i)), hi = std::fabs(Comp(maxSum, i));
      Comp(values, i) = lo > hi ? lo : hi;
      Comp(times, i) = lo >= hi ? Comp(minTime, i) : Comp(maxTime, i);
    }
  }
  if (keys.GetSize() > 0) {
    const double f = 1.0 / (double)keys.GetSize();
    for (int i = 0; i < N; ++i) {
      Comp(values, i) *= f;
      Comp(times, i) *= f;
    }
  }
}

// The mean over every linear time-history case of the result database of
// images without times, whatever load entries are chosen: each case is
// selected as load type nType (the nonlinear-result flag cleared first),
// read(pPost, max, min) reads its maximum and minimum images and
// values(rec) spans a record's numbers. Value type 1 gives the maxima's
// mean, -1 the minima's, 0 per number the larger magnitude of the two; out
// comes in cleared and stays so for any other value type or without a case.
template <class Rec, class Read, class Values>
void AveragePeaks(CDBDoc* pDoc, UINT nType, int nValueType, Read read, Values values, Rec& out) {
  CPostCtrl* pPost = pDoc ? pDoc->GetPostCtrl() : nullptr;
  CClassPThlc cases;
  if (!pPost || !cases.ConnectToDB(pDoc->GetMDBCtrl()->GetDBPost())) return;
  CArray<UINT> keys;
  cases.GetKeyList(keys);
  Rec maxSum, minSum;
  for (int e = 0; e < keys.GetSize(); ++e) {
    pPost->m_nNonlinearResult = 0;
    T_PLCOM_D comb;
    MakePostLoadComb(pDoc, nType, keys[e], comb);
    pPost->SelectLoadComb(comb, 0, 0);
    Rec hi, lo;
    read(pPost, hi, lo);
    const auto h = values(hi), l = values(lo), mx = values(maxSum), mn = values(minSum);
    for (size_t k = 0; k < mx.size(); ++k) {
      mx[k] += h[k];
      mn[k] += l[k];
    }
  }
  if (keys.GetSize() == 0) return;
  const double f = 1.0 / (double)keys.GetSize();
  const auto mx = values(maxSum), mn = values(minSum), o = values(out);
  for (size_t k = 0; k < o.size(); ++k) {
    if (nValueType == 1) o[k] = mx[k] * f;
    else if (nValueType == -1) o[k] = mn[k] * f;
    else if (nValueType == 0) o[k] = std::max(std::fabs(mx[k] * f), std::fabs(mn[k] * f));
  }
}

// The hidden load-order text of a nonlinear time-history entry: "-" for
// the average pseudo case; for a case of the result database "1" when it
// gives one result only (its rows then sort by what follows), else
// MakeResultKey(nFirst, type, value type); nothing for a case the database
// does not hold.
void SetNLLoadOrder(CMDBCtrl* pMDBCtrl, CString& out, UINT nFirst, UINT nKey, UINT nType, int nValueType);

}  // namespace TBThisResults
