// CTBPostDgnMaxSRCEBCColmFactor: the concrete-filled box columns (101,
// material "SRC", section shape "EBC") that fail a design check
// (result-table index 177): the steel's normal stress, its shear stresses
// at the centre and at the walls' junction, the axial-compression ratio,
// the larger of the two slenderness ratios, the tube's width-thickness and
// height-thickness ratios and the confinement ratio, each with its limit.
// The height-thickness and confinement cells are never painted.
#pragma once

#include "TDesignSrc.h"
#include "tables/results/design/CTBPostDgnMaxDS.h"

class CTBPostDgnMaxSRCEBCColmFactor : public CTBPostDgnMaxDS {
 public:
  CTBPostDgnMaxSRCEBCColmFactor();

  // Material "SRC" and the section shape "EBC"; false for key 0 or a
  // member that cannot be read.
  bool IsSRCEBCColumn(UINT nMemb) const;
  const T_RSRC_ELSE& GetResult() const { return m_rec; }

 protected:
  bool PassesMaterial(UINT nMemb) const override { return IsSRCEBCColumn(nMemb); }
  int ReadResult(UINT nMemb) override;
  void InitResult() override { m_rec.Initialize(); }
  double CheckValue(int nField) const override;

  T_RSRC_ELSE m_rec;
};
