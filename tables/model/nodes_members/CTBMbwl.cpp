#include "tables/model/nodes_members/CTBMbwl.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

// Registration and default cell texts of a new row (column ids 1 to 5, and
// one that no column uses).
TB_TABLE_REGISTRATION(CTBMbwl, s_reg, CTBMbwl::PrefInfo, {"0", "", "0", "0", "0", ""});

IMPLEMENT_DYNCREATE(CTBMbwl, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr T::Column kColumns[] = {
    Key(), Member(80), Story(80), Matl(130), Thik("IDS_TB_PREVIEW_Thik"), Connect(130, true)};
static_assert(sizeof kColumns / sizeof kColumns[0] == CTBMbwl::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks[] = {
    {18, CTBMbwl::ID_MATL}, {23, CTBMbwl::ID_MATL}, {25, CTBMbwl::ID_MATL}};

BOOL IsIn(const T_MEMB_D& r) { return CClassMemb::IsWall(r.nType); }
int KeyList(const CClassMemb& m, CArray<UINT, UINT>& k) { return m.GetWallKeyList(k); }

constexpr CTBMembCategory::CategoryDef kDef{
    .pfnIsIn = IsIn,
    .pfnKeyList = KeyList,
    .nEditable = B::EF_PROP | B::EF_MATL,
    .nMatlCol = CTBMbwl::ID_MATL,
    .nThikCol = CTBMbwl::ID_THIK,
    .pMarks = kMarks,
    .nMarks = (int)std::size(kMarks),
};

}  // namespace

void CTBMbwl::PrefInfo(CArray<STBPrefItem>* pItems) { AppendPrefItems(kColumns, ID_COUNT, pItems); }

CTBMbwl::CTBMbwl() : CTBMembCategory(MakeSetup(&s_reg, kColumns, ID_COUNT), kDef) {}
