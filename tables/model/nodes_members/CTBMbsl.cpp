#include "tables/model/nodes_members/CTBMbsl.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

// Registration and default cell texts of a new row (column ids 1 to 8, and
// one that no column uses).
TB_TABLE_REGISTRATION(CTBMbsl, s_reg, CTBMbsl::PrefInfo, {"0", "", "0", "0", "", "", "", "", ""});

IMPLEMENT_DYNCREATE(CTBMbsl, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr T::Column kColumns[] = {
    Key(),      Member(80),    Story(80),  Matl(130), Thik("IDS_TB_PREVIEW_Thik"), Connect(130, true),
    SlabType(), LoadingType(), LoadAngle()};
static_assert(sizeof kColumns / sizeof kColumns[0] == CTBMbsl::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks[] = {
    {18, CTBMbsl::ID_MATL}, {19, CTBMbsl::ID_MATL}, {31, CTBMbsl::ID_THIK}};

BOOL IsIn(const T_MEMB_D& r) { return CClassMemb::IsSlab(r.nType) && !CClassMemb::IsStair(r, 1); }
int KeyList(const CClassMemb& m, CArray<UINT, UINT>& k) { return m.GetSlabKeyList(k, 0); }

constexpr CTBMembCategory::CategoryDef kDef{
    .pfnIsIn = IsIn,
    .pfnKeyList = KeyList,
    .nEditable = B::EF_PROP | B::EF_MATL | B::EF_SLAB,
    .nMatlCol = CTBMbsl::ID_MATL,
    .nThikCol = CTBMbsl::ID_THIK,
    .nSlabTypeCol = CTBMbsl::ID_SLAB_TYPE,
    .nLoadingTypeCol = CTBMbsl::ID_LOADING_TYPE,
    .nLoadAngleCol = CTBMbsl::ID_LOAD_ANGLE,
    .pMarks = kMarks,
    .nMarks = (int)std::size(kMarks),
};

}  // namespace

void CTBMbsl::PrefInfo(CArray<STBPrefItem>* pItems) { AppendPrefItems(kColumns, ID_COUNT, pItems); }

CTBMbsl::CTBMbsl() : CTBMembCategory(MakeSetup(&s_reg, kColumns, ID_COUNT), kDef) {}
