// CTBWssf: the wall stiffness scale factors. One row per factor record: the
// wall (shown and typed by its member number, stored by its member key), the
// wall line's id (hidden, never read back) and the shear, in-plane bending
// and out-of-plane bending factors. Only walls carry these factors. Rows
// are kept in member-number order.
#pragma once

#include <unordered_map>

#include "CClassWssf.h"
#include "framework/CTBPerMemberTable.h"

class CTBWssf : public CTBPerMemberTable<CClassWssf, T_WSSF_D> {
  DECLARE_DYNCREATE(CTBWssf)
 public:
  enum { ID_MEMBER = 0, ID_WALL_ID, ID_SHEAR, ID_BENDING, ID_OUT_BENDING, ID_COUNT };

  CTBWssf();
  ~CTBWssf() override;

  // The wall id a row shows for a member key: the member's; for a member
  // the update being applied deleted, the id it had; else empty.
  CString WallIdText(UINT nMembKey);

  void UpdateBuffer(CObject* pHint) override;

 protected:
  void OnBufferArrived(CViewBuff* pBuff) override;

 private:
  // Member key -> wall id of the members the update being applied deleted:
  // their rows are found by the texts they showed.
  std::unordered_map<UINT, UINT> m_deletedWalls;
};
