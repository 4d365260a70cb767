/*
 * Builds the slab table from constant data that the constructor hands to the base class, adding
 * slab type, loading type and load angle to the usual member cells.
 */
#include "tables/model/nodes_members/CTBMbsl.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMbsl, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr T::Column kColumns_Mbsl[] = {
    Key(),      Member(80),    Story(80),  Matl(130), Thik("IDS_TB_PREVIEW_Thik"), Connect(130, true),
    SlabType(), LoadingType(), LoadAngle()};
static_assert(std::size(kColumns_Mbsl) == CTBMbsl::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks_Mbsl[] = {
    {18, CTBMbsl::ID_MATL}, {19, CTBMbsl::ID_MATL}, {31, CTBMbsl::ID_THIK}};

// The stair table accepts a member by the same IsStair(r, 1) call, so a slab passing it is listed
// there and not here. Changing one test alone would list slabs twice or in neither table.
BOOL IsIn_Mbsl(T&, UINT, const T_MEMB_D& r) { return CClassMemb::IsSlab(r.nType) && !CClassMemb::IsStair(r, 1); }
int KeyList_Mbsl(T& t, CArray<UINT, UINT>& k) { return t.Class()->GetSlabKeyList(k, 0); }

constexpr CTBMembCategory::CategoryDef kDef_Mbsl{.nEditable = B::EF_PROP | B::EF_MATL | B::EF_SLAB,
    .nMatlCol = CTBMbsl::ID_MATL, .nThikCol = CTBMbsl::ID_THIK, .nLoadingTypeCol = CTBMbsl::ID_LOADING_TYPE,
    .nLoadAngleCol = CTBMbsl::ID_LOAD_ANGLE, .marks = kMarks_Mbsl};

}  // namespace

TB_TABLE_REGISTRATION(CTBMbsl, s_reg_Mbsl, T::PrefInfoOf<kColumns_Mbsl>, T::DefaultTexts(kColumns_Mbsl));

CTBMbsl::CTBMbsl() : CTBMembCategory(MakeSetup(&s_reg_Mbsl, kColumns_Mbsl, IsIn_Mbsl, KeyList_Mbsl), kDef_Mbsl) {}
