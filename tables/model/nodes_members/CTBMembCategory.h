// CTBMembCategory: the mechanism the nine member-category tables share
// (columns, beams, sub-beams, walls, slabs, stairs, braces, lines, opening
// slabs). Each table is a member table whose rows are the members of one
// category; it edits a few fields of existing members and creates none.
//
// A category table file gives its column table, its membership test and
// key list (hooks of the record template's Setup: a member whose type
// changes leaves one category table and enters another in the same update)
// and a CategoryDef: which fields it edits, its list columns and the check
// items whose traced cells it marks. This base does the rest:
// - list rebuilds when materials, sections or thicknesses change, and the
//   (material cells follow a story update through the record template);
// - tracer mode: while the checker traces a finding, the table holds only
//   the traced members, marks the check item's cells red, and clears the
//   checker's flag when it is destroyed;
// - slab settings: a load angle that can be edited only for a one-way slab.
#pragma once

#include "tables/model/nodes_members/CTBMembTableBase.h"

class CTBMembCategory : public CTBMembTableBase {
  DECLARE_DYNAMIC(CTBMembCategory)
 public:
  // A check item of the checker and the column whose cells it marks.
  struct TracerMark {
    int nCheckItem;
    int nColID;
  };

  struct CategoryDef {
    unsigned nEditable;  // EF_... taken from the row by a modify
    int nMatlCol = -1;   // column ids, -1 for none
    int nSectCol = -1;
    int nThikCol = -1;
    int nLoadingTypeCol = -1;
    int nLoadAngleCol = -1;
    std::span<const TracerMark> marks = {};
    BOOL bEndsTracerMode = TRUE;    // the fill under the tracer flag ends tracer mode
    BOOL bClearsTracerFlag = TRUE;  // destroying the table clears the flag
  };

  CTBMembCategory(const Setup& setup, const CategoryDef& cat);
  ~CTBMembCategory() override;

  // Fills the rows; under the checker's tracer flag only the traced members.
  void MakeItemEx(UINT* pKeys, int nCount, int nFlag) override;
  // The keys the last fill under the tracer flag kept.
  const CArray<UINT, UINT>& GetTracedKeys() const { return m_arrTraced; }

  // Traced cells of the check item being traced are red.
  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0) override;

  // Enables the load-angle cell of a row for a one-way slab only.
  void RefreshLoadAngle(ROWCOL nRow);

  BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol) override;

  const CategoryDef& GetCategory() const { return m_cat; }

 protected:
  unsigned GetEditableFields(const T_MEMB_D&) const override { return m_cat.nEditable; }
  void OnInitColumns() override;
  void OnBufferArrived(CViewBuff* pBuff) override;
  void OnRowWritten(ROWCOL nRow) override { RefreshLoadAngle(nRow); }
  void OnCellEvent(ROWCOL nRow, ROWCOL nCol, CellEvent e) override;

  CategoryDef m_cat;
  // The category's keys narrowed to the traced members.
  CArray<UINT, UINT> m_arrTraced;
};
