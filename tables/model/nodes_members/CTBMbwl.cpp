/*
 * Builds the wall table from constant data that the constructor hands to the base class; its
 * property cell is a thickness, not a section.
 */
#include "tables/model/nodes_members/CTBMbwl.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMbwl, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr T::Column kColumns_Mbwl[] = {
    Key(), Member(80), Story(80), Matl(130), Thik("IDS_TB_PREVIEW_Thik"), Connect(130, true, "0")};
// Guards the count only; the order must be kept in step with the header's enum by hand.
static_assert(std::size(kColumns_Mbwl) == CTBMbwl::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks_Mbwl[] = {
    {18, CTBMbwl::ID_MATL}, {23, CTBMbwl::ID_MATL}, {25, CTBMbwl::ID_MATL}};

BOOL IsIn_Mbwl(T&, UINT, const T_MEMB_D& r) { return CClassMemb::IsWall(r.nType); }
int KeyList_Mbwl(T& t, CArray<UINT, UINT>& k) { return t.Class()->GetWallKeyList(k); }

// Neither EF_BETA nor a section column is given, as the table has no beta cell and a wall's
// property is a thickness.
constexpr CTBMembCategory::CategoryDef kDef_Mbwl{.nEditable = B::EF_PROP | B::EF_MATL, .nMatlCol = CTBMbwl::ID_MATL,
    .nThikCol = CTBMbwl::ID_THIK, .marks = kMarks_Mbwl};

}  // namespace

TB_TABLE_REGISTRATION(CTBMbwl, s_reg_Mbwl, T::PrefInfoOf<kColumns_Mbwl>, T::DefaultTexts(kColumns_Mbwl));

CTBMbwl::CTBMbwl() : CTBMembCategory(MakeSetup(&s_reg_Mbwl, kColumns_Mbwl, IsIn_Mbwl, KeyList_Mbwl), kDef_Mbwl) {}
