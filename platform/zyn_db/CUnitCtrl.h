// CUnitCtrl: the current and the previous unit system (force and length) of
// the document, and the conversion of values between them by unit code.
#pragma once

#include "DBTypes.h"

class CUnitCtrl {
 public:
  enum ForceUnit { FORCE_N = 0, FORCE_KN, FORCE_KGF, FORCE_TONF, FORCE_LBF, FORCE_KIPS, FORCE_COUNT };
  enum LengthUnit { LENGTH_M = 0, LENGTH_CM, LENGTH_MM, LENGTH_IN, LENGTH_FT, LENGTH_COUNT };

  CUnitCtrl() = default;

  int GetForceUnit() const { return m_nForce; }
  int GetLengthUnit() const { return m_nLength; }
  int GetPrevForceUnit() const { return m_nPrevForce; }
  int GetPrevLengthUnit() const { return m_nPrevLength; }

  // Makes the current system the previous one and sets a new current one.
  // Returns FALSE (and changes nothing) for an unknown unit.
  BOOL SetUnit(int nForce, int nLength);
  // Sets both systems at once (no change pending), e.g. after loading.
  BOOL ResetUnit(int nForce, int nLength);

  // Factor that turns a value of unit code nCode from the previous into the
  // current system (current = previous * factor).
  double GetFactorPrev(int nCode) const;
  double ConvertPrev(int nCode, double dValue) const { return dValue * GetFactorPrev(nCode); }
  // Factor from system (f1, l1) to (f2, l2) for a unit code.
  static double GetFactor(int nCode, int f1, int l1, int f2, int l2);

  // The size of one current unit in stored units (kN, m): stored / factor
  // gives current units.
  double GetConvertFactorCurrent(int nCode) const;

  // Text of the current unit of a unit code ("kN", "m", "kN*m", "kN/m^2").
  // Returns FALSE with an empty text for code 0 or an unknown code.
  BOOL GetUnitSystem(int nCode, CString& strText) const;
  static CString GetUnitText(int nCode, int nForce, int nLength);

  static const char* GetForceName(int nForce);
  static const char* GetLengthName(int nLength);
  static int FindForceUnit(const char* name);    // -1 when unknown
  static int FindLengthUnit(const char* name);   // -1 when unknown

  // Force and length exponents of a unit code; FALSE for an unknown code.
  static BOOL GetDimension(int nCode, int& nForceExp, int& nLengthExp);

  // The unit system in which results are stored and model files default.
  static constexpr int STORED_FORCE = FORCE_KN;
  static constexpr int STORED_LENGTH = LENGTH_M;

 private:
  int m_nForce = FORCE_KN;
  int m_nLength = LENGTH_M;
  int m_nPrevForce = FORCE_KN;
  int m_nPrevLength = LENGTH_M;
};
