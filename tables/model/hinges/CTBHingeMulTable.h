// The multi-linear hinge property tables on the hinge property frame: one
// row per listed component and member end of each beam-column and truss
// hinge, showing the curve's strengths, alphas and deformations, the
// initial stiffness and gaps. CTBPhgeMUL (pushover) and CTBIeheMUL (time
// history) are this template with their traits (TBHingeMulTraits.h); the
// columns, mappings and cell rules are data and pure functions
// (TBHingeMulRules.h).
//
// A row is written from the curve the frame's row plan picks and read back
// into that same curve through the same mappings, so a row saved untouched
// stores what it shows.
#pragma once

#include <vector>

#include "framework/CTBHingePropTable.h"
#include "tables/model/hinges/TBHingeMulTraits.h"

template <class Traits>
class CTBHingeMulTable : public CTBHingePropTable<typename Traits::Analysis> {
  using Base = CTBHingePropTable<typename Traits::Analysis>;

 public:
  using Prop = typename Traits::Prop;
  using Curve = typename Traits::Curve;
  using AssignRec = typename Base::AssignRec;
  using RowSlot = CTBHingePropTableCore::RowSlot;

  explicit CTBHingeMulTable(const CTBHingePropTableCore::Desc& desc);
  // The frame's description of the table registered as pReg.
  static CTBHingePropTableCore::Desc MakeDesc(CTBTableRegistration* pReg);

  // The rows of a hinge type under the settings in force.
  int CountHingeRows(const Prop& prop) const;
  // The plus-minus text of a code and its reverse.
  static CString GetPmTypeText(int nCode, int nPmType);
  static int FindPmTypeIndex(int nCode, const CString& text);
  // Sets a1(+) and a1(-) of a row to 0 when its AIJ cell says yes and the
  // edited column is one the formula reads.
  void ResetAlpha1ForAij(ROWCOL nRow, int nColID);
  // A row's codes as its texts (pending ones included) give them.
  TBHingeMul::RowCodes RowCodesOf(ROWCOL nRow);

  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;
  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0) override;

  // The rule of the frame's dependent states: the row's texts in the
  // order of kControls.
  static void Rule(const CString* texts, TBCellState* states);
  static TBHingeMul::RowCodes CodesOf(const CString* texts);
  static const int kControls[13];
  static const STBDependentStates kStates;

 protected:
  void OnInitColumns() override;
  void LayoutRows(const Prop& prop, std::vector<RowSlot>& slots) override;
  void ComputeAutomatic(UINT nKey, Prop& prop) override { Traits::ComputeAutomatic(nKey, prop); }
  void WriteRow(ROWCOL nRow, UINT nKey, const AssignRec& assign, const Prop& prop, const RowSlot& slot) override;
  void AfterAssignmentRows(ROWCOL nFirst, ROWCOL nLast) override;
  BOOL ReadRow(ROWCOL nRow, const Prop& stored, Prop& rec) override;
  const CStringArray* ComponentList() const override { return &m_comps; }
  BOOL IsFollowerRow(ROWCOL nRow) override;

 private:
  // The curve a row of component c shows: the I-end curve for the
  // definition by hinge length, else the J-end curve for a J-end row (bJ)
  // and for a component at the J end only.
  static const Curve& CurveOf(const Prop& p, int c, bool bJ);
  static Curve& CurveOf(Prop& p, int c, bool bJ) {
    return const_cast<Curve&>(CurveOf(static_cast<const Prop&>(p), c, bJ));
  }
  void StoreCell(ROWCOL nRow, int nColID, const char* psz, WORD nType);

  CStringArray m_elemTypes, m_matls, m_defs, m_interacts, m_comps, m_codes, m_inputTypes, m_syms, m_alphaInputs,
      m_stiffs;
  CString m_strAuto, m_strUser, m_strYes, m_strNo, m_strPAlpha;
  // The J-end rows of symmetric two-ended components, by row.
  std::vector<bool> m_follows;
  BOOL m_bListing = FALSE;
};

extern template class CTBHingeMulTable<TBPhgeMulTraits>;
extern template class CTBHingeMulTable<TBIeheMulTraits>;
