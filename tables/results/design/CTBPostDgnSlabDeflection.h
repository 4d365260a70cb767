// CTBPostDgnSlabDeflection: the deflection check of every chosen slab
// (301; result-table index 179): its mid-panel deflection, the allowable
// deflection as a value and as a fraction of the shorter clear span (at
// most 1/9999), OK or NG (NG once the deflection reaches the allowable
// one).
#pragma once

#include <cmath>

#include "TDesignResultColumns.h"
#include "tables/results/design/CTBPostDgnDeflectionDS.h"

class CTBPostDgnSlabDeflection : public CTBPostDgnDeflectionDS {
 public:
  CTBPostDgnSlabDeflection();

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  int LoadResultRecord(int n) override;
  void GetRecordTexts(CString* pTexts) override;

  static bool Fails(double d, double a) { return std::fabs(d) >= std::fabs(a); }

 protected:
  bool IsOwnType(int nType) const override { return nType == 301; }
  bool Offered(UINT, int nType) const override { return nType == 201 || nType == 205 || nType == 301; }

 private:
  T_RSLB_D m_slab;
};
