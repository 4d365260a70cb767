#include "tables/model/nodes_members/CTBMbsb.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMbsb, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr const auto& kColumns = kFrameColumns;
static_assert(std::size(kColumns) == CTBMbsb::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks[] = {{18, CTBMbsb::ID_MATL}, {20, CTBMbsb::ID_MATL}};

BOOL IsIn(T&, UINT, const T_MEMB_D& r) { return r.nType == MT_SBEAM; }
int KeyList(T& t, CArray<UINT, UINT>& k) { return t.Class()->GetSBeamKeyList(k); }

constexpr CTBMembCategory::CategoryDef kDef{.nEditable = B::EF_PROP | B::EF_MATL | B::EF_BETA,
    .nMatlCol = CTBMbsb::ID_MATL, .nSectCol = CTBMbsb::ID_SECT, .marks = kMarks};

}  // namespace

TB_TABLE_REGISTRATION(CTBMbsb, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBMbsb::CTBMbsb() : CTBMembCategory(MakeSetup(&s_reg, kColumns, IsIn, KeyList), kDef) {}
