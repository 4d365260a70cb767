// CTBCglp: the general-link property changes. One row per change: the
// general link by its number, the link's two node numbers and its own
// property (shown, never edited, so the user sees which link a number
// names) and the second property. The record key is the database's own and
// stays hidden; rows are ordered by link number, then key.
#pragma once

#include "CClassCglp.h"
#include "tables/model/boundaries/CTBLinkTable.h"

class CTBCglp : public CTBLinkTable<CClassCglp, T_CGLP_D> {
  DECLARE_DYNCREATE(CTBCglp)
 public:
  enum { ID_KEY = 0, ID_LINK, ID_POINT1, ID_POINT2, ID_PROP1, ID_PROP2, ID_COUNT };

  CTBCglp();
  ~CTBCglp() override;


  // Typing a link number shows that link's nodes and property at once.
  BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;
  void PassGridCellEvent(ROWCOL nRow, ROWCOL nCol) override;
  // A No that names no link empties the shown cells: that is what an edit
  // of a stored row is refused for, before its numbers are checked.
  BOOL OnValidateRecord(ROWCOL nRow) override;

 protected:
  void OnBufferArrived(CViewBuff* pBuff) override;
  void OnBufferWalked(CViewBuff* pBuff) override;
  BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const T_CGLP_D& rec) override;
  // Detail views: the changes of the links with a node among the given ones.
  void KeysAtNodes(const CArray<UINT>& nodes, CArray<UINT>& keys) override;

 private:
  // The link display of a row from the No text (the pending text of the
  // cell in edit).
  void ShowLinkOf(ROWCOL nRow, ROWCOL nCol);
  BOOL m_bReload = FALSE;
};
