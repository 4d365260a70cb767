// CTBMemberKeyed<TBase>: the update mechanics of a table whose rows name a
// member by its number (wall openings, stiffness factors, member types,
// design parameters). Before a buffer is walked, the members it deleted are
// remembered with their numbers (a row found by what it shows still shows
// the number of a member that is gone) and every member-number cell of the
// member column follows a renumbering; after the walk the map is cleared.
//
//   class CTBXxxx : public CTBMemberKeyed<CTBRecordTable<CClassXxxx, T_XXXX_D>>
//   CTBXxxx() : CTBMemberKeyed(Setup{...}, ID_MEMBER) {}
#pragma once

#include "framework/CTBRecordTable.h"

template <class TBase>
class CTBMemberKeyed : public TBase {
 public:
  using typename TBase::Setup;

  CTBMemberKeyed(const Setup& setup, int nMemberColID) : TBase(setup), m_nMemberColID(nMemberColID) {}

  void UpdateBuffer(CObject* pHint) override {
    TBase::UpdateBuffer(pHint);
    this->RemoveAllDeletedMembMap();
  }

 protected:
  void OnBufferArrived(CViewBuff* pBuff) override {
    this->MakeDeletedMembMap(pBuff);
    this->ConvOldMembNo2NewMembNo(pBuff, m_nMemberColID);
    TBase::OnBufferArrived(pBuff);
  }

 private:
  int m_nMemberColID;
};
