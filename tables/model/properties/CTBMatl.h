// CTBMatl: the material table. One row per material: number, name, type,
// and up to two groups of design code, grade and the four analysis
// properties, then the damping ratio. The second group belongs to composite
// ("SRC") materials only: its first group is the steel, its second the
// concrete. Materials are edited in the material editor a double-click
// opens; in the grid only the name is edited.
//
// A design code offers its grades, and a grade brings its four values from
// the document's material library (CDBDoc::GetMatlDB); a material without
// a code keeps values of its own.
#pragma once

#include "CClassMatl.h"
#include "framework/CTBRecordTable.h"

class CTBMatl : public CTBRecordTable<CClassMatl, T_MATL_D> {
  DECLARE_DYNCREATE(CTBMatl)
 public:
  // Column ids.
  enum {
    ID_KEY = 0, ID_NAME, ID_TYPE,
    ID_CODE1, ID_GRADE1, ID_ELAST1, ID_POISSON1, ID_THERMAL1, ID_DENSITY1,
    ID_CODE2, ID_GRADE2, ID_ELAST2, ID_POISSON2, ID_THERMAL2, ID_DENSITY2,
    ID_DAMPING, ID_COUNT
  };
  // The first column id of a property group (1 or 2): code, grade, then the
  // four values.
  static constexpr int GroupColumn(int nGroup) { return nGroup == 1 ? ID_CODE1 : ID_CODE2; }

  CTBMatl();
  ~CTBMatl() override;

  // The stored type code of a type text ("Steel" -> "S", "RC" -> "C",
  // "SRC", "User Defined" -> "U"); empty for any other text.
  static CString TypeCodeOf(const CString& strText);
  // The text of a type code; the "Error" text for an unknown code.
  static CString TypeTextOf(const CString& strCode);
  // The design codes offered for a type ("SRC" takes the fallback); FALSE
  // for an empty type or one without codes.
  static BOOL GetDesignCodes(const CString& strType, const char* lpszFallback, CStringArray& codes);
  // Whether the code is one of the steel-first design codes of the type.
  static BOOL IsDesignCodeOf(const CString& strCode, const CString& strType);
  // The four properties of each group whose code and grade the library
  // knows (the second group only from a concrete code); codes and grades
  // stay as they are.
  static void FillRecordFromMatlDB(T_MATL_D& rec);

  // New records of a paste: those without a key get new consecutive keys,
  // each takes its library values first.
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override;
  BOOL ValidateCellText(const CString& strText, int nColID) override;
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;
  // The dependent cells of the type, code and grade columns.
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;

 protected:
  void OnInitColumns() override;
  void OnRowWritten(ROWCOL nRow) override;

 private:
  ROWCOL GridCol(int nColID);
  // The code cell as a drop-down of the type's codes (with the None text
  // first); row 0: the whole column. The cell's text is not touched.
  void SetCodeChoices(ROWCOL nRow, int nGroup, const CString& strType, const char* lpszFallback);
  // The grade cell of a code: a drop-down of its grades, or a plain cell
  // (a code that is None or unknown). bSetValue: the cell's text becomes
  // the None text (None code) or empty; else it keeps its text.
  void SetGradeCell(ROWCOL nRow, int nGroup, const CString& strCode, BOOL bSetValue);
  // Grade enabled with a code, the four values enabled without one.
  void SetGroupState(ROWCOL nRow, int nGroup, BOOL bCodeIsNone);
  // The second group's six cells enabled or disabled; disabling also puts
  // their new-row texts back when bResetTexts.
  void EnableSecondGroup(ROWCOL nRow, BOOL bEnable, BOOL bResetTexts);
  // The group's four value cells from the library's grade of the code
  // (initial values when the library does not know it).
  void FillGroupValues(ROWCOL nRow, int nGroup, const CString& strCode, const CString& strGrade);
  void SetCellText(ROWCOL nRow, int nColID, const CString& strText);
  void SetCellsEnabled(ROWCOL nRow, int nFirstID, int nLastID, BOOL bEnable);
};
