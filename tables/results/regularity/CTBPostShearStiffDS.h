// CTBPostShearStiffDS: the base of the shear-stiffness tables (CTBPostSIB,
// CTBPostSIT, CTBPostSIT2). A fill reads two lists once: the values of
// CPostCtrl::GetTRST and the check records of CClassPSict, the i-th value
// belonging to the i-th record. It narrows the chosen load cases to those
// some check record names (whatever the row filter), in their order, and
// gives each kept case the rows of the records that pass the table's filter
// and name it, each completed with its story's and module's names from the
// model and its values and heights in the current units. The ratio of a
// row is (value 1 / height 1) / (value 2 / height 2). No load-case bands:
// their band map is never filled.
#pragma once

#include "CPostStiffness.h"
#include "tables/results/TBResultColumns.h"
#include "zyn_post.h"
#include "tables/results/regularity/CTBPostRegularityDS.h"

// A row: names, values and heights (current units).
struct T_SSIT_D {
  int nReserved1 = 0;
  CString strMdulName;
  CString strStorName;
  double dValue1 = 0.0;
  double dValue2 = 0.0;
  double dHeight1 = 0.0;
  double dHeight2 = 0.0;
  int nReserved2 = 0;
};

class CTBPostShearStiffDS : public CTBPostRegularityDS<T_SSIT_D> {
 public:
  void FillKeyList(CArray<UINT>& keys) override;
  void AfterRedrawTable() override {}

  // The ratio of a row; 0 when |height 1 x value 2| is 1e-10 or less.
  static double Ratio(double dValue1, double dValue2, double dHeight1, double dHeight2);
  // "%g" of a number.
  static CString G(double d);
  // The columns of the shear stiffnesses: module, story, load case, GA1,
  // GA2, h1, h2, ratio, remark (numbers declared without a unit, the titles
  // with theirs).
  static std::span<const TBResultColumn> ShearColumns();

  static constexpr int kLoadCaseField = 3;

 protected:
  // nValueUnit: the unit code of the two values (force or length).
  CTBPostShearStiffDS(int nKind, int nValueUnit);
  // The two lists of the current document; false (no rows) without a
  // document or a check-record table.
  virtual bool ReadLists(CArray<_TRST_STLD_BN>& values, CArray<T_PSICT_D>& checks);
  // Whether a check record gives rows of this table.
  virtual bool PassesFilter(const T_PSICT_D& check) const = 0;
  void ReadEntry(int e, CArray<T_SSIT_D>& out) override;
  // Fills the names of a row's story and module and converts its values and
  // heights; a row whose story or module is missing keeps empty names and
  // the values as the list gives them.
  void CompleteStory(T_SSIT_D& row, UINT nStorK) const;
  // The first texts of the current row: the load case (its combination's
  // name), then the module and story names; a row past a shorter case's
  // end gets "-" in fields 4 to nFields instead (false).
  bool BeginRow(CString* pTexts, int nFields) const;
  // The column set-up: one header row 60 high, the styles, the preferences
  // saved under strName, the sort by load case.
  void SetUpColumns(int nFields, std::span<const TBStoryStyleSpan> styles, const CString& strName);

 private:
  int m_nValueUnit;
  bool m_bLists = false;
  CArray<_TRST_STLD_BN> m_aValues;
  CArray<T_PSICT_D> m_aChecks;
};
