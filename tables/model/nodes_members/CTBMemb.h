// CTBMemb: the all-members table. One row per member of any type; the
// engineer changes a member's section or thickness, material, beta angle,
// brace flags and slab settings, while number, type, story and nodes are
// shown read-only. Which cells can be edited, and whether the property cell
// lists sections or thicknesses, follows each row's member type.
#pragma once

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

  // The cells that depend on a row's cell: for the type column, which cells
  // are enabled and the property list; for a cleared brace flag, the other
  // flag of the pair.
  void UpdateRowCells(ROWCOL nRow, ROWCOL nCol);
  // The property cell of a row as a list of sections or of thicknesses.
  void SetSectListCell(ROWCOL nRow, ROWCOL nCol);
  void SetThikListCell(ROWCOL nRow, ROWCOL nCol);

  void MakeItemEx(UINT* pKeys, int nCount, int nFlag) override;
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;

 protected:
  unsigned GetEditableFields(const T_MEMB_D& stored) const override;
  void OnInitColumns() override;
  void OnBufferArrived(CViewBuff* pBuff) override;
  void OnRowWritten(ROWCOL nRow) override { UpdateRowCells(nRow, GridCol(ID_TYPE)); }
  void OnCellEvent(ROWCOL nRow, ROWCOL nCol, CellEvent) override { UpdateRowCells(nRow, nCol); }

 private:
  // List texts of the property cells, made once per fill or update.
  const CString& PropList(BOOL bThik);
  CString m_strLists[2];
  BOOL m_bListValid[2] = {FALSE, FALSE};
};
