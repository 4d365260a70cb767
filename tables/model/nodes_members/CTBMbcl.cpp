/*
 * Builds the column-member table from constant data: the cell layout, a type test, a key lister
 * and an edit definition, all handed to the base class by the constructor. It adds no behaviour of
 * its own beyond these.
 */
#include "tables/model/nodes_members/CTBMbcl.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMbcl, CTBMembCategory)

namespace {

using namespace TBMembColumns;

// Every node key is shown, also one that names no node.
constexpr T::Column kColumns_Mbcl[] = {Key(), Member(80), Story(80), Matl(130), Sect(""), Beta(), Connect(130, false)};
// The list must follow the order of the enum in the header; the assertion catches only a missing
// or extra entry.
static_assert(std::size(kColumns_Mbcl) == CTBMbcl::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks_Mbcl[] = {
    {18, CTBMbcl::ID_MATL}, {21, CTBMbcl::ID_MATL}, {22, CTBMbcl::ID_MATL}, {24, CTBMbcl::ID_MATL}};

// This test and the key lister below must accept the same members.
BOOL IsIn_Mbcl(T&, UINT, const T_MEMB_D& r) { return CClassMemb::IsColumn(r.nType); }
int KeyList_Mbcl(T& t, CArray<UINT, UINT>& k) { return t.Class()->GetColumnKeyList(k); }

constexpr CTBMembCategory::CategoryDef kDef_Mbcl{.nEditable = B::EF_PROP | B::EF_MATL | B::EF_BETA,
    .nMatlCol = CTBMbcl::ID_MATL, .nSectCol = CTBMbcl::ID_SECT, .marks = kMarks_Mbcl};

}  // namespace

TB_TABLE_REGISTRATION(CTBMbcl, s_reg_Mbcl, T::PrefInfoOf<kColumns_Mbcl>, T::DefaultTexts(kColumns_Mbcl));

CTBMbcl::CTBMbcl() : CTBMembCategory(MakeSetup(&s_reg_Mbcl, kColumns_Mbcl, IsIn_Mbcl, KeyList_Mbcl), kDef_Mbcl) {}
