// CTBMbbr: the brace table: one row per brace (type 206). The engineer
// changes a brace's material, section and beta angle and its three flags;
// consider bending and tension only exclude each other.
#pragma once

#include "tables/model/nodes_members/CTBMembCategory.h"

class CTBMbbr : public CTBMembCategory {
  DECLARE_DYNCREATE(CTBMbbr)
 public:
  // Column ids.
  enum {
    ID_KEY = 0,
    ID_NO,
    ID_STORY,
    ID_MATL,
    ID_SECT,
    ID_BETA,
    ID_CONNECT,
    ID_CONSIDER_BENDING,
    ID_TENSION_ONLY,
    ID_DIVIDE_FRAME,
    ID_COUNT
  };

  CTBMbbr();


  // A flag cleared in a row clears the other one of the pair in that row.
  void AdjustFlagCells(ROWCOL nRow, ROWCOL nCol) { ClearPartnerFlag(nRow, nCol, ID_CONSIDER_BENDING, ID_TENSION_ONLY); }

 protected:
  void OnInitColumns() override;
  void OnCellEvent(ROWCOL nRow, ROWCOL nCol, CellEvent e) override {
    CTBMembCategory::OnCellEvent(nRow, nCol, e);
    AdjustFlagCells(nRow, nCol);
  }
};
