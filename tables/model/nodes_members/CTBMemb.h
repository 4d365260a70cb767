// CTBMemb: the all-members table. One row per member of any type; the
// engineer changes a member's section or thickness, material, beta angle,
// brace flags and slab settings, while number, type, story and nodes are
// shown read-only. Which cells can be edited, and whether the property cell
// lists sections or thicknesses, follows each row's member type.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/model/nodes_members/CTBMembTableBase.h"

class CTBMemb : public CTBMembTableBase {
  DECLARE_DYNCREATE(CTBMemb)
 public:
  // Column ids.
  enum {
    ID_KEY = 0,
    ID_NO,
    ID_TYPE,
    ID_STORY,
    ID_MATL,
    ID_PROP,
    ID_BETA,
    ID_CONNECT,
    ID_PLAN_NO,
    ID_CONSIDER_BENDING,
    ID_TENSION_ONLY,
    ID_DIVIDE_FRAME,
    ID_SLAB_TYPE,
    ID_LOADING_TYPE,
    ID_LOAD_ANGLE,
    ID_COUNT
  };

  CTBMemb();
  ~CTBMemb() override;


  // The member type code of a type name (any case); 0 when none has it.
  static int GetTypeFromName(LPCSTR pszText);

  // The cells that depend on a row's cell: a cleared brace flag clears the
  // other flag of the pair. (Which cells are enabled and what the property
  // cell lists follow the type cell as it reads; see GetStyleRowCol.)
  void UpdateRowCells(ROWCOL nRow, ROWCOL nCol);

  // A record row's cells take their state from the type the row shows when
  // they are composed: brace flags, slab settings and beta enabled by type,
  // the property cell a drop-down list of sections or, for slabs and walls,
  // of thicknesses. No row keeps styles of its own, and every property cell
  // shares one of the two list texts, so a sort, an insertion or a type
  // change needs no refresh.
  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0) override;
  // The property cells show names from their row's list (one of two).
  BOOL HasCellTextStyles(ROWCOL nCol) override;
  BOOL GetCellTextOverlay(ROWCOL nRow, ROWCOL nCol, const CGXStyle*& pOverlay) override;

  void MakeItemEx(UINT* pKeys, int nCount, int nFlag) override;
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;

 protected:
  unsigned GetEditableFields(const T_MEMB_D& stored) const override;
  void OnInitColumns() override;
  void OnBufferArrived(CViewBuff* pBuff) override;
  void OnCellEvent(ROWCOL nRow, ROWCOL nCol, CellEvent) override { UpdateRowCells(nRow, nCol); }

 private:
  // The property cell's attributes for sections (0) or thicknesses (1),
  // made once per fill or list update; null when there is no item to list.
  const CGXStyle* PropAttributes(BOOL bThik);
  // The member type of a type text (the names are read once per fill).
  int TypeOfText(std::string_view text);
  CGXStyle m_propAttr[2];
  BOOL m_bListValid[2] = {FALSE, FALSE};
  std::vector<std::pair<std::string, int>> m_typeNames;
};
