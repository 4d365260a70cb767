// CTBPostDgnBeamDeflection: the deflection check of every chosen concrete
// or steel beam and sub-beam (201, 205; result-table index 178): length,
// governing combination, absolute and relative deflection (shown
// downward positive), the relative and the allowable deflection as
// fractions of the clear span, OK or NG. A concrete beam shows the
// largest of its nine stations (the first of equal magnitudes), a steel
// beam its governing station; a beam of another material "-".
#pragma once

#include <cmath>

#include "TDesignDeflection.h"
#include "TDesignSteel.h"
#include "tables/results/design/CTBPostDgnDeflectionDS.h"

class CTBPostDgnBeamDeflection : public CTBPostDgnDeflectionDS {
 public:
  CTBPostDgnBeamDeflection();

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  int LoadResultRecord(int n) override;
  void GetRecordTexts(CString* pTexts) override;

  // The governing values of a concrete beam's stations: the relative and
  // absolute deflection of largest magnitude (each searched apart, the
  // earliest of equal ones), the allowable deflection and the ratio of
  // largest magnitude (a later one replaces only when larger by 1e-10).
  struct Governing {
    double dAbs = 0, dRel = 0, dAllow = 0, dRatio = 0;
  };
  static Governing Govern(const T_RBEM_D& r);
  // The remarks: NG when the ratio's magnitude passes 1 (concrete), when
  // |R / D| passes 1 with |D| at least 1e-10 (steel).
  static bool ConcreteFails(double dRatio) { return std::fabs(dRatio) > 1.0; }
  static bool SteelFails(double R, double D) { return std::fabs(D) >= 1e-10 && std::fabs(R / D) > 1.0; }

 protected:
  bool IsOwnType(int nType) const override { return nType == 201 || nType == 205; }
  bool Offered(UINT nMemb, int nType) const override;

 private:
  int m_bConcrete = 1;
  T_RBEM_D m_concrete;
  T_RSTL_D m_steel;
};
