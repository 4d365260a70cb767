// CTBPostTHMembForceDS: what the linear time-history member-force tables
// share (beams, columns, braces, wall beams, wall columns). A record is one
// member under one chosen time-history entry, load case major: record n is
// member (n - 1) % M under entry (n - 1) / M, M the members listed. Its
// block holds a header row, shown only above the first member of an
// entry, then one row per chosen part. Every force is a pair of columns:
// the history's peak (THLC) and the force of the response-spectrum case
// the history names (RS; "-" where it names none or the case is missing).
//
// Header row: the entry's label under each THLC column, the spectrum
// case's under each RS column. The next row starts with the member's
// identification (member, story, level, length, type), then each part row
// its part and its pairs. Two hidden fields close a record: Load_Order and
// Part_Order (the last chosen code, plus 1 in the beam forms).
//
// The average entry (key 10000) shows the element-wise mean over every
// time-history case of the database, chosen or not: the maxima's mean
// (value type 1), the minima's (-1) or the larger magnitude of the two
// (0); it has no spectrum case.
//
// A table describes itself in one constant TBTHMembForceLayout and reads
// its images in CTBPostTHMembForceT<Rec>.
#pragma once

#include <span>

#include "CClassPMemb.h"
#include "CClassPWall.h"
#include "CMapEx.h"
#include "CPostCtrl.h"
#include "STBPrefItem.h"
#include "TMembForce.h"
#include "framework/CTBPostDSMemb2.h"
#include "tables/results/TBResultColumns.h"
#include "tables/results/TBThisResults.h"
#include "tables/results/member_forces/CTBPostMembForceDS.h"

class CClassPSplc;
class CClassPThlc;

struct TBTHMembForceLayout {
  // Six member columns (member, story, level, length, type, part), the
  // THLC/RS pair of each component, Load_Order, Part_Order.
  std::span<const TBResultColumn> columns;
  std::span<const int> components;         // the component of a part's six each pair shows
  std::span<const char* const> partTexts;  // by part index
  int nKeyedParts;                         // the leading part texts are message keys
  int (*partIndex)(int nCode);             // a chosen code -> part index
  std::span<const int> defaultParts;
  int nPartOrderPlus;   // added to the last chosen code in Part_Order
  int nPartOrderEmpty;  // Part_Order without a chosen part
};

class CTBPostTHMembForceDS : public CTBPostDSMemb2 {
 public:
  // The beam and wall-beam layout (parts i, 1/8 ... 7/8, j by codes 0, 2,
  // ..., 16; N, V, M, T), the column layout (Bottom, Top, M_1, M_2 by codes
  // 0 to 3) and the brace layout (i, j by codes 0, 1), both N, Vy, Vz, My,
  // Mz; the preference rows of the two column tables (all but Part_Order).
  static const TBTHMembForceLayout& BeamLayout();
  static const TBTHMembForceLayout& ColumnLayout();
  static const TBTHMembForceLayout& BraceLayout();
  static void BeamPrefItems(CArray<STBPrefItem>* pItems);
  static void ColumnPrefItems(CArray<STBPrefItem>* pItems);

  explicit CTBPostTHMembForceDS(const TBTHMembForceLayout& layout);

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  void MakeRecords() override;
  int UserDefinedInit() override;
  int GetResultRecordCount() override;
  int LoadResultRecord(int n) override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  void BeforeRedrawTable() override;
  int ReservedQuery() override { return 1; }
  // Member, Load_Order and the values of the part rows as numbers.
  BOOL GetRecordNumber(int nField, double& d) override;
  virtual CString GetRegisteredName() const = 0;

  // Grid rows of a record and fields it declares.
  int BlockRows() const { return 1 + (int)m_layout.partTexts.size(); }
  int FieldCount() const { return IdField() + 5 + PartCount() * PartFields() + 2; }
  // Record n (1-based): its member, the member's index in the list and the
  // chosen entry.
  BOOL RecordAt(int n, UINT& nMemb, int& nMembIndex, int& nCase) const;
  // The spectrum case a history names when it exists, else 0.
  UINT PairedSpectrum(UINT nThlcKey) const;
  // The label of chosen entry i: the history's name (or the average's), a
  // blank and the value type's text.
  CString EntryLabel(int i) const;

 protected:
  // Reads what the images of member nMemb need (the member's and its
  // wall's records); FALSE when one is missing or the member is not what
  // the table shows: the record then answers 0. A table of wall members
  // (m_nWallType set) takes members of that type with a wall record.
  virtual BOOL PrepareMember(UINT nMemb) {
    return !m_nWallType || (m_bMemb && m_Memb.nType == m_nWallType && ReadWall(nMemb));
  }
  // The member's wall record into m_Wall; FALSE without it.
  BOOL ReadWall(UINT nMemb);
  // Reads what the texts need besides the member and its story; FALSE: no
  // text is written.
  virtual BOOL PrepareTexts(UINT nMemb) { return TRUE; }
  // Whether the member lacks part nCode: "-" in every value of its row.
  virtual BOOL PartLacking(int nCode) const { return FALSE; }
  virtual void ClearImages() = 0;
  // The history's image of value type nValueType under the selected case,
  // and the spectrum case's.
  virtual void ReadHistory(CPostCtrl* pPost, UINT nMemb, int nValueType) = 0;
  virtual void ReadSpectrum(CPostCtrl* pPost, UINT nMemb, int nValueType) = 0;
  // The average over every time-history case into the history's image.
  virtual void ReadAverage(UINT nMemb, int nValueType) = 0;
  // The six components of part code nCode in the history's (bSpectrum
  // false) or the spectrum's image; null where there is none.
  virtual const double* PartForces(int nCode, bool bSpectrum) const = 0;

  const TBTHMembForceLayout& m_layout;
  int m_nCurRec = 0;
  int m_nMembIndex = 0;
  // The member record of the record loaded last (m_bMemb: read).
  T_PMEMB_D m_Memb;
  BOOL m_bMemb = FALSE;
  // The type of the wall members a table shows (0: none) and the wall
  // record of the member prepared last.
  int m_nWallType = 0;
  T_PWALL_D m_Wall;

 private:
  int PartCount() const { return (int)m_layout.partTexts.size(); }
  int PairCount() const { return (int)m_layout.components.size(); }
  int PartFields() const { return 1 + 2 * PairCount(); }
  // Header fields: the six member columns and the pairs.
  int IdField() const { return 6 + 2 * PairCount(); }
  int PartField(int j) const { return IdField() + 5 + j * PartFields(); }
  CString PartText(int nCode) const;
  // Value v (pair index) of chosen part j, the history's or the
  // spectrum's; FALSE where it shows "-".
  BOOL PartValue(int j, int v, bool bSpectrum, double& d) const;
  // Shows the rows record n shows (the header row above its entry's first
  // member, a row per chosen part) and enters its header row.
  void ApplyRows(int n);

  CClassPThlc* m_pThlc = nullptr;
  CClassPSplc* m_pSplc = nullptr;
  BOOL m_bPaired = FALSE;
  // Records whose header row is shown -> order of entry; entry labels ->
  // order of entry.
  CMapEx<int, int, int, int> m_HeaderMap;
  CMapEx<CString, LPCSTR, int, int> m_BandMap;
};

// The forces of one image type: T_STRG_D (beams, wall beams), T_MBCL_D
// (columns, wall columns), T_MBBR_D (braces).
inline std::span<double> ForceValues(T_STRG_D& r) { return {&r.dSeg[0][0], 96}; }
inline std::span<double> ForceValues(T_MBCL_D& r) { return {&r.dPos[0][0], 24}; }
inline std::span<double> ForceValues(T_MBBR_D& r) { return {&r.dEnd[0][0], 12}; }
// Part code p of a beam: segment p / 2 at its start, p = 16 segment 7 at
// its end; of a column the point, of a brace the end.
inline const double* PartOf(const T_STRG_D& r, int nCode) {
  if (nCode == 16) return &r.dSeg[7][6];
  return nCode >= 0 && nCode < 16 && nCode % 2 == 0 ? r.dSeg[nCode / 2] : nullptr;
}
inline const double* PartOf(const T_MBCL_D& r, int nCode) { return nCode >= 0 && nCode < 4 ? r.dPos[nCode] : nullptr; }
inline const double* PartOf(const T_MBBR_D& r, int nCode) { return nCode >= 0 && nCode < 2 ? r.dEnd[nCode] : nullptr; }

// Reads the image of a value type (1 and 2 the maximum, -1 the minimum, 0
// the envelope) into out, the other images not asked for.
template <class Img>
int ReadOfValueType(int (CPostCtrl::*reader)(UINT, Img*, Img*, Img*, int), CPostCtrl* pPost, UINT nKey,
                    int nValueType, Img& out) {
  Img* p[3];
  CTBPostMembForceDS::Slots<Img>(nValueType, &out, nullptr, p);
  return (pPost->*reader)(nKey, p[0], p[1], p[2], 0);
}

template <class Rec>
class CTBPostTHMembForceT : public CTBPostTHMembForceDS {
 public:
  using CTBPostTHMembForceDS::CTBPostTHMembForceDS;

  // The history's and the spectrum case's forces of the record loaded last.
  Rec m_History;
  Rec m_Spectrum;

 protected:
  // The member's image of a value type under the selected case: the
  // history's (bSpectrum false) or the spectrum case's.
  virtual void ReadImage(CPostCtrl* pPost, UINT nMemb, int nValueType, bool bSpectrum, Rec& out) = 0;

  void ClearImages() override {
    m_History = Rec();
    m_Spectrum = Rec();
  }
  void ReadHistory(CPostCtrl* pPost, UINT nMemb, int nValueType) override {
    ReadImage(pPost, nMemb, nValueType, false, m_History);
  }
  void ReadSpectrum(CPostCtrl* pPost, UINT nMemb, int nValueType) override {
    ReadImage(pPost, nMemb, nValueType, true, m_Spectrum);
  }
  void ReadAverage(UINT nMemb, int nValueType) override {
    TBThisResults::AveragePeaks(
        m_pDoc, 5, nValueType,
        [&](CPostCtrl* pPost, Rec& hi, Rec& lo) {
          ReadImage(pPost, nMemb, 1, false, hi);
          ReadImage(pPost, nMemb, -1, false, lo);
        },
        [](Rec& r) { return ForceValues(r); }, m_History);
  }
  const double* PartForces(int nCode, bool bSpectrum) const override {
    return PartOf(bSpectrum ? m_Spectrum : m_History, nCode);
  }
};
