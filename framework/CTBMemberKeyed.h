// CTBMemberKeyed<TBase>: the update mechanics of a table whose rows name a
// member by its number (wall openings, stiffness factors, member types,
// design parameters). Before a buffer is walked, the members it deleted are
// remembered with their numbers (a row found by what it shows still shows
// the number of a member that is gone) and every member-number cell of the
// member column follows a renumbering; after the walk the map is cleared.
// A table whose rows do not all name members says which do
// (RowNamesMember); a table whose class lists the records on a member
// (GetKeysOfMemb) filters its detail views by them (PreFilterByMembers,
// UpdateSelByMembers).
//
//   class CTBXxxx : public CTBMemberKeyed<CTBRecordTable<CClassXxxx, T_XXXX_D>>
//   CTBXxxx() : CTBMemberKeyed(Setup{...}, ID_MEMBER) {}
#pragma once

#include <algorithm>
#include <vector>

#include "CClassMemb.h"
#include "framework/CTBNumberConverter.h"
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

  CClassMemb* Memb() {
    CDataBase* pDB = this->GetDB();
    return pDB ? pDB->template Get<CClassMemb>() : nullptr;
  }

 protected:
  void OnBufferArrived(CViewBuff* pBuff) override {
    this->MakeDeletedMembMap(pBuff);
    CTBNumberConverter::Apply(*this, CTBNumberConverter::MemberRenumbering(pBuff), {m_nMemberColID},
                              [this](ROWCOL r) { return RowNamesMember(r) != FALSE; });
    TBase::OnBufferArrived(pBuff);
  }
  // Whether a row's member column shows a member number (followed by a
  // renumbering).
  virtual BOOL RowNamesMember(ROWCOL nRow) { return TRUE; }
  // The detail views' member keys as the keys of the table's records on
  // those members (one index look-up per member), then the framework's
  // filter or selection change.
  void PreFilterByMembers(CArray<UINT>& membKeys) {
    CArray<UINT> recs;
    KeysOfMembers(membKeys, recs);
    TBase::PreFilterRecord(recs);
  }
  void UpdateSelByMembers(int nHint, CArray<UINT>& membKeys) {
    CArray<UINT> recs;
    KeysOfMembers(membKeys, recs);
    TBase::UpdateSelInDetail(nHint, recs);
  }
  // A stored row's texts checked as a new row's are (the framework checks
  // only its numbers before a modification).
  BOOL RowTextsValid(ROWCOL nRow) {
    CStringArray texts;
    CArray<int> colMap;
    this->GetRowTexts(nRow, texts, FALSE);
    this->GetColumnMap(colMap);
    return this->ValidateRowTexts(texts, colMap);
  }
  ROWCOL GridCol(int nColID) {
    ROWCOL c = 0;
    return this->GetColumnNoFor(nColID, c) ? c : 0;
  }

 private:
  // Ascending, without repeats.
  void KeysOfMembers(const CArray<UINT>& membKeys, CArray<UINT>& recKeys) {
    recKeys.RemoveAll();
    auto* pClass = this->Class();
    if (!pClass) return;
    std::vector<UINT> keys;
    for (UINT m : membKeys)
      for (UINT k : pClass->GetKeysOfMemb(m))
        if (const auto* p = pClass->Find(k); p && this->IsInTable(k, *p)) keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (UINT k : keys) recKeys.Add(k);
  }

 private:
  int m_nMemberColID;
};
