// CTBRigd: the rigid links. One row per rigid link: the master node (shown
// and typed by number), the coupled degrees of freedom as six check flags
// (DX, DY, DZ, RX, RY, RZ) and the slave nodes as a compact node list. The
// record key is the database's own and stays hidden; rows are ordered by
// master number, then degrees of freedom.
#pragma once

#include "CClassRigd.h"
#include "framework/CTBRecordTable.h"

class CTBRigd : public CTBRecordTable<CClassRigd, T_RIGD_D> {
  DECLARE_DYNCREATE(CTBRigd)
 public:
  enum { ID_KEY = 0, ID_MASTER, ID_DOF, ID_SLAVES, ID_COUNT };

  CTBRigd();
  ~CTBRigd() override;

  // Pasted rows over stored ones change those records under their keys.
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override;
  // Detail views: the rigid links whose master is among the nodes.
  void PreFilterRecord(CArray<UINT>& keys) override;
  void UpdateSelInDetail(int nHint, CArray<UINT>& keys) override;

 protected:
  void OnInitColumns() override;
  void OnBufferArrived(CViewBuff* pBuff) override;
  void OnBufferWalked(CViewBuff* pBuff) override;
  BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const T_RIGD_D& rec) override;

 private:
  // The links whose master is among the nodes, ascending.
  void LinksOfMasters(const CArray<UINT>& nodes, CArray<UINT>& links);
  // After a renumbering: every slave list shows the new numbers.
  void RewriteSlaveLists();
};
