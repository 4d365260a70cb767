// CTBSbla: slab loads. One row per slab (or membrane) that carries one: the
// member (typed by its number; the record key is the member's key), its
// story (shown only), the load direction, the projection flag (enabled
// only for the global Z direction), and the slab-load type by name with
// its dead and live load DL and LL. Rows in member-number order.
//
// A saved row's DL/LL pair decides its type, just before the row's
// transaction: the type with those loads (the last such in key order), or
// else a new type named "SlabLoad_n" that is added first (a paste adds all
// its new types in one transaction, rows with the same new pair sharing
// one). Choosing a type name fills in its loads.
#pragma once

#include <optional>

#include "CClassLoadAssign.h"
#include "tables/model/loads/CTBMemberAssignTable.h"
#include "tables/model/loads/TBSlabLoadTypes.h"

class CTBSbla : public CTBMemberAssignTable<CClassSbla, T_SBLA_D, CClassSltp> {
  DECLARE_DYNCREATE(CTBSbla)
 public:
  enum { ID_MEMBER = 0, ID_STORY, ID_DIRECTION, ID_PROJECTION, ID_TYPENAME, ID_DL, ID_LL, ID_COUNT };

  CTBSbla();
  ~CTBSbla() override;

  // The Projection rule: enabled exactly for the global Z direction.
  static uint64_t DirectionRule(const CString* texts);

  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;
  CString GetDefaultColText(int nIndex) override;
  BOOL ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, T_SBLA_D& rec) override;
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override;
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override;
  BOOL PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget) override;

  // Grid side: tracer colours; choosing a type fills in its loads.
  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0) override;
  BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;
  void OnEditNotify(ROWCOL nRow, ROWCOL nCol) override;

 protected:
  BOOL OnSavingRow(ROWCOL nRow, UINT nOldKey, UINT nKey, T_SBLA_D& rec) override;

 private:
  // A resolver over the stored types.
  CTBSlabLoadTypeResolver NewResolver();
  // Gives the record the type of its row's texts (TypeName, DL, LL).
  void Resolve(CTBSlabLoadTypeResolver& res, const CString& name, const CString& dl, const CString& ll,
               T_SBLA_D& rec);
  // Adds the types a resolver made, in one transaction; TRUE when none.
  BOOL AddNewTypes(const CTBSlabLoadTypeResolver& res);
  void OnTypeCellEvent(ROWCOL nRow, ROWCOL nCol);

  // The types made by the paste under way, added before its rows.
  std::optional<CTBSlabLoadTypeResolver> m_paste;
};
