// CTBPostColmFormBase: the column-shaped member-force tables' common body
// (columns, wall columns, braces, and their pushover forms; the
// time-history forms have a frame of their own). Thirteen columns: member,
// story, level, part, load, type, N, Vy, Vz, My, Mz, Load_Order, Part_Order
// (the last chosen code, no + 1).
//
// A column block has six parts: Bottom, Top, M_1, M_2 (their texts message
// keys), then the end shears "V1" and "V2", which only combinations have; a
// brace block four: "i", "j", "V1", "V2". Outside combinations a part shows
// the analysis forces of the static buffer at its code; under a combination
// the design forces at the part's design position (GetDesignForceIndex:
// Bottom 0, M_1 1, M_2 2, Top 3, V1 4, V2 5), the combination kind as Type.
// Each table says which parts its member lacks (they show "-" in every
// value), which values a member shows and the Type texts.
//
// CTBPostColmFormT<Static, Design> holds the two force buffers a table
// reads into: a static form (T_MBCL_D, T_MBBR_D) and a design form
// (T_FCOL_TEMP_D, T_FWAL_TEMP_D).
#pragma once

#include "CArray.h"
#include "CClassPMemb.h"
#include "STBPrefItem.h"
#include "TDesignForce.h"
#include "TMembForce.h"
#include "tables/results/member_forces/CTBPostMembForceDS.h"

class CTBPostColmFormBase : public CTBPostMembForceDS {
 public:
  // The column layout (six parts) and the brace layout (four parts).
  static const TBMembForceLayout& ColumnLayout();
  static const TBMembForceLayout& BraceLayout();
  // The preference rows of the column-shaped tables: one per column but
  // Part_Order.
  static void ColmForcePrefItems(CArray<STBPrefItem>* pItems);

  explicit CTBPostColmFormBase(const TBMembForceLayout& layout) : CTBPostMembForceDS(layout) {}
  void GetRecordTexts(CString* pTexts) override;
  // The design position of a part code: 0, 3, 1, 2, 4, 5 for codes 0 to 5,
  // 0 for any other.
  virtual int GetDesignForceIndex(UINT nCode) const;

 protected:
  BOOL PartHasValue(int nCode, UINT nLoadType) const override {
    return IsLoadCombType(nLoadType) || nCode < BlockRows() - 2;
  }
  // Steps every load starts with: the record current, its buffers cleared,
  // its load case selected (pPost: the result controller, or null), its
  // member read into m_Memb (m_bMemb) and the table's further records
  // (m_bExtras). FALSE (the load answers 0) out of range only.
  BOOL BeginLoad(int n, UINT& nMemb, int& i, CPostCtrl*& pPost);
  // The member's further records a text needs (the wall record); FALSE
  // when one is missing: the record then gets no text.
  virtual BOOL LoadExtras(UINT nMemb) { return TRUE; }
  // Whether a part shows "-" in every value because the member lacks it.
  virtual BOOL PartLacking(int nCode, BOOL bComb) const { return FALSE; }
  // Whether the member shows value c (0 N, 1 Vy, 2 Vz, 3 My, 4 Mz).
  virtual BOOL ValueShown(int c) const { return TRUE; }
  // Type outside combinations, and of a design combination kind.
  virtual CString StaticTypeText() const { return "-"; }
  virtual CString DesignTypeText(int nKind) const { return TypeText(nKind); }

  virtual void ClearBuffers() = 0;
  // The six analysis components at a part code; null where it has none.
  virtual const double* StaticAt(int nCode) const = 0;
  // Design position k of a valid design record; null otherwise.
  virtual const T_FCOL_BASE* DesignAt(int k) const = 0;
  BOOL DesignValid() const { return DesignAt(0) != nullptr; }

  // Value c (0 N, 1 Vy, 2 Vz, 3 My, 4 Mz) of chosen part j of the record
  // loaded last; FALSE where it shows "-".
  BOOL PartValue(int j, int c, double& d) const override;
  // A steel member's design forces in the column form, when the results
  // hold steel design forces (invalid when it has none).
  static void ReadSteelColumn(CPostCtrl4Dgn* pDgn, UINT nMemb, UINT nLoad, int nValueType, T_FCOL_TEMP_D& rec);

  T_PMEMB_D m_Memb;
  BOOL m_bMemb = FALSE;
  BOOL m_bExtras = FALSE;
};

// The analysis components of a part code in the static forms.
inline const double* StaticPart(const T_MBCL_D& r, int nCode) {
  return nCode >= 0 && nCode < 4 ? r.dPos[nCode] : nullptr;
}
inline const double* StaticPart(const T_MBBR_D& r, int nCode) {
  return nCode >= 0 && nCode < 2 ? r.dEnd[nCode] : nullptr;
}

template <class Static, class Design>
class CTBPostColmFormT : public CTBPostColmFormBase {
 public:
  using CTBPostColmFormBase::CTBPostColmFormBase;

  // The forces of the record loaded last.
  Static m_Static;
  Design m_Design;

 protected:
  void ClearBuffers() override {
    m_Static = Static();
    m_Design.Initialize();
  }
  const double* StaticAt(int nCode) const override { return StaticPart(m_Static, nCode); }
  const T_FCOL_BASE* DesignAt(int k) const override {
    if (m_Design.nCount == 0 || m_Design.aEntries.GetSize() == 0 || k < 0 || k >= 6) return nullptr;
    return &m_Design.aEntries[0].pos[k];
  }
};
