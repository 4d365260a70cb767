// The beam stiffness factor tables (CTBSflt, CTBSfmd, CTBSfwb): per-member
// tables of beams and sub-beams that differ only in their factor columns and
// in the message that refuses another member type. Each table's file holds
// its column table; the member column, the factor column and the member
// rule are made here.
#pragma once

#include "framework/CTBPerMemberTable.h"

namespace TBBeamFactors {

inline BOOL Accepts(int nType) { return nType == MT_BEAM || nType == MT_SBEAM; }

// Beams and sub-beams; a number that names no member is named in the
// message.
constexpr STBMemberRule Rule(const char* pszWrongType) {
  return {Accepts, pszWrongType, "IDS_TB_FRSF_UNKNOWN_MEMB"};
}

template <class TTable>
constexpr typename TTable::TableBase::Column MemberColumn() {
  return {"IDS_TB_Member", TBKind::Int, nullptr,  TBC_REQUIRED | TBC_CHECK_LONG, {TBKind::Int, 2, 0, 70},
          "",              TTable::ReadMember, TTable::WriteMember, nullptr, -1, 0};
}

template <class TTable, auto M>
constexpr typename TTable::TableBase::Column FactorColumn(const char* pszTitle, int nWidth = 150) {
  using T = typename TTable::TableBase;
  return {pszTitle, TBKind::Real, nullptr, TBC_REQUIRED | TBC_CHECK_DOUBLE, {TBKind::Text, 2, 3, nWidth}, "0.0",
          T::template ReadReal<M>, T::template WriteReal<M>};
}

constexpr STBSortDef kSort[] = {{0, 0, 0}};

}  // namespace TBBeamFactors
