// CTBPostTHNLMembForceDS: what the nonlinear time-history member-force
// tables share (beams, columns, braces, wall beams, wall columns). A record
// is one member of the shown-member list under one chosen load entry, load
// entry major: record n is member (n - 1) % M under entry (n - 1) / M, M
// the members shown. Its block holds one row per part the table knows; the
// member's fields and the entry's label stand on the first row, every
// chosen part's row its text and, per force component, the peak and the
// time of the peak. Load_Order and Part_Order close a record, hidden.
//
// The shown-member list (m_aKeys2) is taken from the member choice when a
// selection is applied; rebuilding the member key list (MakeRecords, a
// change of units) keeps it. The average entry (key 10000) averages every
// nonlinear time-history case of the database (TBNLForceFrame).
//
// A table describes itself in one constant TBTHNLLayout and reads its
// images in CTBPostTHNLMembForceT<Rec>. The pushover member-force tables
// (CTBPostPSOVMembForceDS) take the same frame with a step in place of the
// time: the second column of each pair (TBNLSecondColumn), the record
// walk, the load text, the second column's text and the load block
// through the hooks below.
#pragma once

#include <span>

#include "CClassPMemb.h"
#include "CClassPWall.h"
#include "CPostCtrl.h"
#include "STBPrefItem.h"
#include "TMembForce.h"
#include "framework/CTBPostDSMemb2.h"
#include "tables/results/TBNLForceFrame.h"
#include "tables/results/TBThisResults.h"
#include "tables/results/member_forces/CTBPostTHMembForceDS.h"  // ForceValues, PartOf

class CClassPThnc;

struct TBTHNLLayout {
  int nRows;                          // part rows of a block
  std::span<const int> defaultParts;  // chosen after Initialize
  CString (*partText)(int nCode);     // empty for a code the table lacks
  int nPartOrderPlus;                 // added to the last chosen code in Part_Order
  bool bFixedTime;                    // times "%f", else "%.15g"
  bool bAxialOnly;                    // only N and its time; "-" in the others
};

// The second column of each component's pair: its row-2 title, the unit
// of its record fields and the preference rows of a value and a second
// column.
struct TBNLSecondColumn {
  const char* pszKey;
  int nUnit;
  STBPrefItem valuePref, secondPref;
};

class CTBPostTHNLMembForceDS : public CTBPostDSMemb2 {
 public:
  // The beam and wall-beam layout (i, 1/8 ... 7/8, j by codes 0, 2, ...,
  // 16), the wall beam's differing in its time texts; the column and
  // wall-column layout (Bottom, Top, M_1, M_2 by codes 0 to 3); the brace
  // layout (i, j by codes 0, 1, axial force only).
  static const TBTHNLLayout& BeamLayout();
  static const TBTHNLLayout& WallBeamLayout();
  static const TBTHNLLayout& ColumnLayout();
  static const TBTHNLLayout& BraceLayout();
  // The time column of the nonlinear time-history tables.
  static const TBNLSecondColumn& TimeColumn();
  // The preference rows of all five tables (all columns but Part_Order).
  static void PrefItems(CArray<STBPrefItem>* pItems);
  // The preference rows of a family: the six leading columns, a value and
  // a second column per component, Load_Order.
  static void AppendPrefItems(CArray<STBPrefItem>* pItems, const TBNLSecondColumn& second);

  explicit CTBPostTHNLMembForceDS(const TBTHNLLayout& layout, const TBNLSecondColumn& second = TimeColumn());

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  void MakeRecords() override;
  int UserDefinedInit() override;
  int GetResultRecordCount() override;
  int LoadResultRecord(int n) override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  // Rebuilds the member key list; the shown members stay.
  void UpdateUnit() override { MakeRecords(); }
  void ActiveMakeCustom(TB_ACTIVE_PARAM* p) override;
  int ReservedQuery() override { return 1; }
  virtual CString GetRegisteredName() const = 0;

  int FieldCount() const { return 5 + 13 * m_layout.nRows + 2; }
  const TBTHNLLayout& Layout() const { return m_layout; }
  int BlockRows() const { return m_layout.nRows; }
  // Record n (1-based): its member and chosen entry; FALSE out of range.
  BOOL RecordAt(int n, UINT& nMemb, int& nEntry) const;
  // The label of chosen entry i.
  CString EntryLabel(int i) const;
  const CArray<UINT>& ShownMembers() const { return m_aKeys2; }
  int GetCursor() const { return m_nCursor; }
  const TBNLForceFrame::LabelSet& Labels() const { return m_Labels; }

 protected:
  // Makes the member readable for a case's record; FALSE: the record
  // answers 0. For the average the same reads are made, untested.
  virtual BOOL PrepareCase(UINT nMemb) { return TRUE; }
  // The selected case's images of value type nValueType for member nMemb;
  // FALSE when the member cannot be shown (the record answers 0).
  virtual BOOL ReadCase(CPostCtrl* pPost, UINT nMemb, int nValueType) = 0;
  // The average over every nonlinear case into the images.
  virtual void ReadAverage(UINT nMemb, UINT nLoadType, int nValueType) = 0;
  virtual void ClearImages() = 0;
  // The six components (or their times) at part code nCode; null where the
  // table has no such part.
  virtual const double* PartValues(int nCode, bool bTime) const = 0;
  // What the texts need besides the member and its story; FALSE: no text
  // is written.
  virtual BOOL PrepareTexts(UINT nMemb) { return TRUE; }
  // Whether the member lacks part nCode: "-" in all its values and times.
  virtual BOOL PartLacking(int nCode, const T_PMEMB_D& memb) const { return FALSE; }
  // A column lacks M_1 or M_2 where its record's flag says so.
  static BOOL ColumnLacks(int nCode, const T_PMEMB_D& memb);

  // ---- What a family of the frame decides ----
  // The member and load entry of the record loaded last; FALSE before one
  // is loaded.
  virtual BOOL CurrentRecord(UINT& nMemb, int& nEntry) const { return RecordAt(m_nCurRec, nMemb, nEntry); }
  // Called once the member's fields are written, before the load text.
  virtual void BeginTexts(int nEntry) {}
  // The load text of entry nEntry (the label of its block).
  virtual CString LoadText(int nEntry) const { return EntryLabel(nEntry); }
  // The text of a second column from its number.
  virtual void WriteSecond(CString& out, double d) const;
  // The hidden Load_Order of entry nEntry.
  virtual int64_t LoadOrder(int nEntry) const;
  // Whether the record just written moves the member cursor on.
  virtual bool AdvancesCursor() const { return true; }
  // How many consecutive records one load block holds.
  virtual int BlockRecords() const { return (int)m_aKeys2.GetSize(); }
  // The member's and its wall's records (m_Memb, m_Wall); FALSE when one
  // is missing.
  BOOL ReadMember(UINT nMemb);
  BOOL ReadWall(UINT nMemb);
  // A beam's records: the member's, and a transfer girder's (204) wall
  // record; FALSE when one of them is missing.
  BOOL ReadBeamMember(UINT nMemb);
  // A wall member's records: FALSE when the member or its wall record is
  // missing or the member is not of type nType.
  BOOL ReadWallMember(UINT nMemb, int nType);
  // A beam's images by its type (m_Memb, m_Wall read): a transfer girder
  // those of its wall key word (stwt, station form), a beam or sub-beam in
  // the station form mbcg, any other beam mbgd; each reader takes a key
  // and six images, any of them null. Another type reads nothing.
  template <class Mbgd, class Mbcg, class Stwt>
  void ReadBeamImages(UINT nMemb, T_STRG_D* const p[6], Mbgd mbgd, Mbcg mbcg, Stwt stwt) const {
    const int nType = m_Memb.nType;
    if (nType == 204) ReadStations<T_MBWG_D>(m_Wall.nWallKey, p, stwt, &T_STRG_D::SetByMbwg);
    else if ((nType == 201 || nType == 205) && m_Memb.nForceForm)
      ReadStations<T_MBCG_D>(nMemb, p, mbcg, &T_STRG_D::SetByMbcg);
    else if (nType == 201 || nType == 205) mbgd(nMemb, p[0], p[1], p[2], p[3], p[4], p[5]);
  }

  const TBTHNLLayout& m_layout;
  const TBNLSecondColumn& m_second;
  int m_nCurRec = 0;
  int m_nCursor = 0;
  T_PMEMB_D m_Memb;
  T_PWALL_D m_Wall;
  TBNLForceFrame::LabelSet m_Labels;
  CClassPThnc* m_pThnc = nullptr;

 private:
  void ApplyRows(int n);
  // Station forms are read into images of their own and turned into the
  // beam's eighths, image by image.
  template <class Stations, class Reader>
  static void ReadStations(UINT nKey, T_STRG_D* const p[6], Reader read, void (T_STRG_D::*set)(const Stations&)) {
    Stations s[6];
    Stations* q[6];
    for (int k = 0; k < 6; ++k) q[k] = p[k] ? &s[k] : nullptr;
    read(nKey, q[0], q[1], q[2], q[3], q[4], q[5]);
    for (int k = 0; k < 6; ++k)
      if (p[k]) (p[k]->*set)(s[k]);
  }
};

// The images of a table and its reader; Base is the family's frame.
template <class Rec, class Base = CTBPostTHNLMembForceDS>
class CTBPostTHNLMembForceT : public Base {
 public:
  using Base::Base;

  // The peaks of the record loaded last and their times.
  Rec m_Value;
  Rec m_Time;

 protected:
  // The table's reader: images maximum, minimum, all and their times, any
  // of them null.
  virtual void Read(CPostCtrl* pPost, UINT nMemb, Rec* const p[6]) = 0;
  // Whether the slots a record does not ask for get scratch images (the
  // frame tables) or null (the wall tables).
  virtual bool ScratchSlots() const { return true; }

  void ClearImages() override {
    m_Value = Rec();
    m_Time = Rec();
  }
  BOOL ReadCase(CPostCtrl* pPost, UINT nMemb, int nValueType) override {
    if (!this->PrepareCase(nMemb)) return FALSE;
    Rec scratch[4];
    Rec* p[6] = {};
    const int i = TBThisResults::ImageOf(nValueType);
    for (int k = 0, s = 0; k < 3; ++k) {
      if (k == i || !ScratchSlots()) continue;
      p[k] = &scratch[s++];
      p[3 + k] = &scratch[s++];
    }
    p[i] = &m_Value;
    p[3 + i] = &m_Time;
    Read(pPost, nMemb, p);
    return TRUE;
  }
  void ReadAverage(UINT nMemb, UINT nLoadType, int nValueType) override {
    this->PrepareCase(nMemb);
    TBNLForceFrame::AverageForces(
        this->m_pDoc, nLoadType, nValueType,
        [&](CPostCtrl* pPost, Rec& hi, Rec& lo, Rec& thi, Rec& tlo) {
          Rec all, tall;
          Rec* const p[6] = {&hi, &lo, ScratchSlots() ? &all : nullptr, &thi, &tlo, ScratchSlots() ? &tall : nullptr};
          Read(pPost, nMemb, p);
        },
        [](Rec& r) { return ForceValues(r); }, m_Value, m_Time);
  }
  const double* PartValues(int nCode, bool bTime) const override { return PartOf(bTime ? m_Time : m_Value, nCode); }
};
