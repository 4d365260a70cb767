// CTBArld: the area (floor) loads. One row per load record: the area member
// (shown and typed by its number), the static load case (a drop-down list of
// the case names), whether the load is uniform, and the values W1 to W4.
// The record key is the database's: it sits in a hidden column, is ignored
// when a row is added (the database assigns one) and shows once the update
// returns. Rows are kept in (Area, LoadCase) order; several rows may name
// the same area and case. While Uniform is ticked, W2 to W4 are disabled but
// keep, and save, their values (the shared dependent-cell rule).
#pragma once

#include "CClassArld.h"
#include "CClassMemb.h"
#include "framework/CTBMemberKeyed.h"

class CTBArld : public CTBMemberKeyed<CTBRecordTable<CClassArld, T_ARLD_D>> {
  DECLARE_DYNCREATE(CTBArld)
 public:
  enum { ID_KEY = 0, ID_AREA, ID_LOADCASE, ID_UNIFORM, ID_W1, ID_W2, ID_W3, ID_W4, ID_COUNT };

  CTBArld();
  ~CTBArld() override;

  // The Uniform rule, from the Uniform text: W2 to W4 are enabled exactly
  // when the load is not uniform (the text is not "1"). Their values are
  // never touched. The states are composed from the row whenever a cell's
  // style is asked for, so they follow the box at every step of the grid's
  // notifications and nothing is stored per row.
  static uint64_t UniformRule(const CString* texts);
  static BOOL IsUniformText(const CString& strText) { return strText == "1"; }

  // ---- Operations of the framework ----------------------------------------
  BOOL OnCanceledModify() override;
  BOOL ValidateCellText(const CString& strText, int nColID) override;
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;
  BOOL ModifyRecord(ROWCOL nRow) override;
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override;

  // Detail views go by the area member: the loads on these members.
  void PreFilterRecord(CArray<UINT>& keys) override;
  void UpdateSelInDetail(int nHint, CArray<UINT>& keys) override;

 protected:
  void OnInitColumns() override;
  BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const T_ARLD_D& rec) override;

 private:
};
