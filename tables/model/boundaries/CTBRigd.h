// CTBRigd: the rigid links. One row per rigid link: the master node (shown
// and typed by number), the coupled degrees of freedom as six check flags
// (DX, DY, DZ, RX, RY, RZ) and the slave nodes as a compact node list. The
// record key is the database's own and stays hidden; rows are ordered by
// master number, then degrees of freedom.
#pragma once

#include "CClassRigd.h"
#include "tables/model/boundaries/CTBLinkTable.h"

class CTBRigd : public CTBLinkTable<CClassRigd, T_RIGD_D> {
  DECLARE_DYNCREATE(CTBRigd)
 public:
  enum { ID_KEY = 0, ID_MASTER, ID_DOF, ID_SLAVES, ID_COUNT };

  CTBRigd();
  ~CTBRigd() override;


 protected:
  void OnInitColumns() override;
  void OnBufferArrived(CViewBuff* pBuff) override;
  void OnBufferWalked(CViewBuff* pBuff) override;
  BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const T_RIGD_D& rec) override;
  // Detail views: the rigid links whose master is among the nodes.
  void KeysAtNodes(const CArray<UINT>& nodes, CArray<UINT>& keys) override;

 private:
  // After a renumbering: every slave list shows the new numbers.
  void RewriteSlaveLists();
};
