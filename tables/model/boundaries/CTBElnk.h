// CTBElnk: the elastic links. One row per link between two nodes: the
// link's key (hidden; the database numbers new links), the two nodes by
// number, the link type, the beta angle and six stiffnesses, of which the
// type enables those it uses (a disabled stiffness keeps its value). Rows
// are kept in the order of the two node numbers. Also a worksheet of the
// node detail view, which shows the links whose two nodes it shows.
#pragma once

#include "CClassElnk.h"
#include "framework/CTBRecordTable.h"

class CTBElnk : public CTBRecordTable<CClassElnk, T_ELNK_D> {
  DECLARE_DYNCREATE(CTBElnk)
 public:
  enum { ID_KEY = 0, ID_NODE1, ID_NODE2, ID_TYPE, ID_BETA, ID_KDX, ID_KDY, ID_KDZ, ID_KRX, ID_KRY, ID_KRZ, ID_COUNT };

  CTBElnk();
  ~CTBElnk() override;

  void UpdateBuffer(CObject* pHint) override;
  // The links whose first node is among the keys, in the keys' order.
  void PreFilterRecord(CArray<UINT>& keys) override;
  // Hint 5 adds, hint 6 removes the rows of the links whose two nodes are
  // among the keys.
  void UpdateSelInDetail(int nHint, CArray<UINT>& keys) override;
  BOOL OnCanceledModify() override;

 protected:
  void OnInitColumns() override;
  void OnBufferArrived(CViewBuff* pBuff) override;
  BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const T_ELNK_D& rec) override;
};
