// CMatlDB: the material library of the document: design codes by material
// type ("S" steel, "C" concrete) and, per code, its grades with the four
// analysis properties (elasticity, Poisson's ratio, thermal coefficient,
// weight density). The data is data/MatlDB.json, compiled into the library
// and read once; its values are in SI (N, m) and every answer is in the
// document's current units. data/README.md names the source of each code.
#pragma once

#include "CArray.h"
#include "CClassMatl.h"

class CUnitCtrl;

class CMatlDB {
 public:
  // pUnit: the unit system answers are given in; null answers in SI.
  explicit CMatlDB(const CUnitCtrl* pUnit = nullptr) : m_pUnit(pUnit) {}

  // The design codes of a material type, in library order. FALSE (and an
  // empty list) for a type without codes ("U", "SRC", anything unknown).
  BOOL GetDesignCodeList(const char* lpszType, CStringArray& codes) const;
  // The type of a design code ("S" or "C"); FALSE with an empty text for a
  // code the library does not hold.
  BOOL GetMatlType(const char* lpszCode, CString& strType) const;
  // The grade names of a steel / concrete code, in library order; FALSE
  // (and an empty list) for a code of another type or none.
  BOOL GetSteelNameList(const char* lpszCode, CStringArray& names) const;
  BOOL GetConcreteNameList(const char* lpszCode, CStringArray& names) const;
  // The properties of a grade of a steel / concrete code in current units;
  // FALSE (the record left as it was) when the code or grade is unknown.
  // Strengths are not part of the library and stay 0.
  BOOL GetSteelData(const char* lpszCode, const char* lpszGrade, T_MATL_STEEL& steel) const;
  BOOL GetConcreteData(const char* lpszCode, const char* lpszGrade, T_MATL_CONCRETE& concrete) const;

 private:
  BOOL NameList(const char* lpszCode, char cType, CStringArray& names) const;
  BOOL Values(const char* lpszCode, const char* lpszGrade, char cType, double values[4]) const;

  const CUnitCtrl* m_pUnit;
};
