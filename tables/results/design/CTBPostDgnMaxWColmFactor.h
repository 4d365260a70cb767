// CTBPostDgnMaxWColmFactor: the concrete wall panels (209) that fail a
// design check (result-table index 171): the axial-compression ratio, the
// reinforcement ratio, the oblique-section shear, stability (Q against
// Qy) and the construction-joint shear, each with its limit; with the
// model's extended check option also the out-of-plane checks of the panel
// taken as a one-way and a two-way slab (their reinforcement ratios, span
// ratios and the one-way compression zone). Without a wall-slab result
// those show an initialised slab record's values.
#pragma once

#include "TDesignResultColumns.h"
#include "tables/results/design/CTBPostDgnMaxDS.h"

class CTBPostDgnMaxWColmFactor : public CTBPostDgnMaxDS {
 public:
  CTBPostDgnMaxWColmFactor();
  const T_RWAL_ELSE& GetResult() const { return m_rec; }
  const T_RSLB_D& GetSlabResult() const { return m_slab; }

 protected:
  int ReadResult(UINT nMemb) override;
  void InitResult() override { m_rec.Initialize(); }
  double CheckValue(int nField) const override;

  T_RWAL_ELSE m_rec;
  T_RSLB_D m_slab;
};
