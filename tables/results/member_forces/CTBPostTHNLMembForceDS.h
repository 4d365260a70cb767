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
// images in CTBPostTHNLMembForceT<Rec>.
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
  // The preference rows of all five tables (all columns but Part_Order).
  static void PrefItems(CArray<STBPrefItem>* pItems);

  explicit CTBPostTHNLMembForceDS(const TBTHNLLayout& layout);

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
  int BlockRows() const { return m_layout.nRows; }
  // Record n (1-based): its member and chosen entry; FALSE out of range.
  BOOL RecordAt(int n, UINT& nMemb, int& nEntry) const;
  // The label of chosen entry i.
  CString EntryLabel(int i) const;
  const CArray<UINT>& ShownMembers() const { return m_aKeys2; }
  int GetCursor() const { return m_nCursor; }
  const TBNLForceFrame::LabelSet& Labels() const { return m_Labels; }

 protected:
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
  // The member's and its wall's records (m_Memb, m_Wall); FALSE when one
  // is missing.
  BOOL ReadMember(UINT nMemb);
  BOOL ReadWall(UINT nMemb);

  const TBTHNLLayout& m_layout;
  int m_nCurRec = 0;
  int m_nCursor = 0;
  T_PMEMB_D m_Memb;
  T_PWALL_D m_Wall;
  TBNLForceFrame::LabelSet m_Labels;
  CClassPThnc* m_pThnc = nullptr;

 private:
  void ApplyRows(int n);
};

template <class Rec>
class CTBPostTHNLMembForceT : public CTBPostTHNLMembForceDS {
 public:
  using CTBPostTHNLMembForceDS::CTBPostTHNLMembForceDS;

  // The peaks of the record loaded last and their times.
  Rec m_Value;
  Rec m_Time;

 protected:
  // Makes the member readable for a case's record; FALSE: the record
  // answers 0. For the average the same reads are made, untested.
  virtual BOOL PrepareCase(UINT nMemb) { return TRUE; }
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
    if (!PrepareCase(nMemb)) return FALSE;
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
    PrepareCase(nMemb);
    TBNLForceFrame::AverageForces(
        m_pDoc, nLoadType, nValueType,
        [&](CPostCtrl* pPost, Rec& hi, Rec& lo, Rec& thi, Rec& tlo) {
          Rec all, tall;
          Rec* const p[6] = {&hi, &lo, ScratchSlots() ? &all : nullptr, &thi, &tlo, ScratchSlots() ? &tall : nullptr};
          Read(pPost, nMemb, p);
        },
        [](Rec& r) { return ForceValues(r); }, m_Value, m_Time);
  }
  const double* PartValues(int nCode, bool bTime) const override { return PartOf(bTime ? m_Time : m_Value, nCode); }
};
