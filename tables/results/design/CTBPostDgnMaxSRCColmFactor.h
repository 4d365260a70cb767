// CTBPostDgnMaxSRCColmFactor: the encased steel-reinforced-concrete
// columns (101, material "SRC", any section shape but the filled tubes'
// "EBC" and "EPC") that fail a design check (result-table index 176): the
// axial-compression ratio, the reinforcement ratios (total, about y and
// about z, in per cent), the oblique-section shears, the steel share per
// axis against its one minimum, and the embedded steel's width-thickness
// and height-thickness ratios, each with its limit. The direction ratios
// show "-" for pipe ("P") and round ("SR") sections, the plate ratios "-"
// when both are 0. "-" cells are never painted.
#pragma once

#include "TDesignSrc.h"
#include "tables/results/design/CTBPostDgnMaxDS.h"

class CTBPostDgnMaxSRCColmFactor : public CTBPostDgnMaxDS {
 public:
  CTBPostDgnMaxSRCColmFactor();
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;

  // Material "SRC" and a section shape neither "EBC" nor "EPC"; false for
  // key 0 or a member that cannot be read.
  bool IsSRCColumn(UINT nMemb) const;
  const T_RSRC_ELSE& GetResult() const { return m_rec; }

 protected:
  bool PassesMaterial(UINT nMemb) const override { return IsSRCColumn(nMemb); }
  int ReadResult(UINT nMemb) override;
  void InitResult() override;
  double CheckValue(int nField) const override;

  T_RSRC_ELSE m_rec;
  CString m_strShape;  // the current column's section shape
};
