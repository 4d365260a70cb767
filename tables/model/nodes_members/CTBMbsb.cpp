/*
 * Builds the table of MT_SBEAM members from constant data that the constructor hands to the base
 * class, with the column list taken from the shared frame layout.
 */
#include "tables/model/nodes_members/CTBMbsb.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMbsb, CTBMembCategory)

namespace {

using namespace TBMembColumns;

// A reference, not a copy: a change to kFrameColumns also reaches the beam table, and both enums
// must then follow it.
constexpr const auto& kColumns_Mbsb = kFrameColumns;
static_assert(std::size(kColumns_Mbsb) == CTBMbsb::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks_Mbsb[] = {{18, CTBMbsb::ID_MATL}, {20, CTBMbsb::ID_MATL}};

BOOL IsIn_Mbsb(T&, UINT, const T_MEMB_D& r) { return r.nType == MT_SBEAM; }
int KeyList_Mbsb(T& t, CArray<UINT, UINT>& k) { return t.Class()->GetSBeamKeyList(k); }

constexpr CTBMembCategory::CategoryDef kDef_Mbsb{.nEditable = B::EF_PROP | B::EF_MATL | B::EF_BETA,
    .nMatlCol = CTBMbsb::ID_MATL, .nSectCol = CTBMbsb::ID_SECT, .marks = kMarks_Mbsb};

}  // namespace

TB_TABLE_REGISTRATION(CTBMbsb, s_reg_Mbsb, T::PrefInfoOf<kColumns_Mbsb>, T::DefaultTexts(kColumns_Mbsb));

CTBMbsb::CTBMbsb() : CTBMembCategory(MakeSetup(&s_reg_Mbsb, kColumns_Mbsb, IsIn_Mbsb, KeyList_Mbsb), kDef_Mbsb) {}
