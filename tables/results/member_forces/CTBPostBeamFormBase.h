// CTBPostBeamFormBase: the beam and wall-beam force tables' common body.
// Eleven parts (i, 1/8 ... 7/8, j, then the end shears V1 and V2, which
// only combinations have); thirteen columns: member, story, level, length,
// part, load, type, N, V, M, T, Load_Order, Part_Order. Outside
// combinations a part shows the analysis forces of the static buffer
// (eight segments: part k/8 the start of segment k, j the end of segment
// 7); under a combination the design forces of its design record, with the
// combination kind as Type and the larger of the two design moments (the
// first on a tie).
#pragma once

#include "CArray.h"
#include "CClassPMemb.h"
#include "STBPrefItem.h"
#include "TMembForce.h"
#include "tables/results/member_forces/CTBPostMembForceDS.h"

class CTBPostBeamFormBase : public CTBPostMembForceDS {
 public:
  CTBPostBeamFormBase();
  void GetRecordTexts(CString* pTexts) override;

  // The preference rows of the two tables: one per column but Part_Order.
  static void BeamForcePrefItems(CArray<STBPrefItem>* pItems);

  // The forces of the record loaded last.
  T_STRG_D m_Static;
  T_FBEM_TEMP_D m_Design;

 protected:
  BOOL PartHasValue(int nCode, UINT nLoadType) const override { return IsLoadCombType(nLoadType) || nCode < 18; }
  // Steps every load starts with: the record current, its buffers cleared,
  // its load case selected (pPost: the result controller, or null), its
  // member read. FALSE (the load answers 0) out of range or without the
  // member.
  BOOL BeginLoad(int n, UINT& nMemb, int& i, T_PMEMB_D& memb, CPostCtrl*& pPost);
  BOOL DesignValid() const { return m_Design.nCount != 0 && m_Design.aEntries.GetSize() > 0; }
  // Value c (0 N, 1 V, 2 M, 3 T) of chosen part j of the record loaded last;
  // FALSE where it shows "-".
  BOOL PartValue(int j, int c, double& d) const override;
};
