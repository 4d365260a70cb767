// CTBOffs: the member end offsets. One row per offset record: the member
// (shown and typed by number, stored by its key), its kind and story, the
// offset type, then either reference members and a direction or the offsets
// by value. Which cells are open follows the member's kind, the type and
// the row's two use flags (TBOffsetCells.h); closed cells show and store 0.
// The direction offers the eight column-to-column directions when the
// member and its first reference member are columns, else Left and Right.
#pragma once

#include "CClassOffs.h"
#include "tables/model/boundaries/CTBMembBndrTable.h"
#include "tables/model/boundaries/TBOffsetCells.h"

class CTBOffs : public CTBMembBndrTable<CClassOffs, T_OFFS_D> {
  DECLARE_DYNCREATE(CTBOffs)
 public:
  enum {
    ID_MEMBER = 0,
    ID_KIND,
    ID_STORY,
    ID_TYPE,
    ID_REF1 = tboffs::REF1,
    ID_USE_REF2 = tboffs::USE_REF2,
    ID_REF2 = tboffs::REF2,
    ID_DIRECTION = tboffs::DIRECTION,
    ID_I_END1 = tboffs::I_END1,
    ID_I_END2 = tboffs::I_END2,
    ID_USE_J_END = tboffs::USE_J_END,
    ID_J_END1 = tboffs::J_END1,
    ID_J_END2 = tboffs::J_END2,
    ID_VERTICAL = tboffs::VERTICAL,
    ID_DISPLAY_ONLY = tboffs::DISPLAY_ONLY,
    ID_COUNT
  };
  // The check mode of the checker's finding that opens this table.
  static constexpr int kOffsetCheckMode = 37;

  CTBOffs();
  ~CTBOffs() override;

  // The member kind (tboffs::Kind) of a member key, or of a typed number.
  static int KindOfKey(UINT nMembKey);
  static int KindOfNumber(const CString& strNo);
  // Whether a row of these member and first reference member takes the
  // eight directions.
  static BOOL UsesEightDirections(UINT nMembKey, UINT nRefMemb1);

  // The row's own direction list, composed when the cell is asked for.
  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0) override;
  BOOL HasCellTextStyles(ROWCOL nCol) override;
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;
  BOOL ValidateCellText(const CString& strText, int nColID) override;

 protected:
  // The use flags and the display flag are check boxes.
  void OnInitColumns() override;
  // Reference members follow a renumbering too.
  void OnBufferArrived(CViewBuff* pBuff) override;
};
