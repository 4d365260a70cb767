#include "tables/model/nodes_members/CTBMbcl.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

// Registration and default cell texts of a new row (column ids 1 to 6, and
// one that no column uses).
TB_TABLE_REGISTRATION(CTBMbcl, s_reg, CTBMbcl::PrefInfo, {"0", "", "0", "", "0", "", ""});

IMPLEMENT_DYNCREATE(CTBMbcl, CTBMembCategory)

namespace {

using namespace TBMembColumns;

// Every node key is shown, also one that names no node.
constexpr const T::Column* kColumns = kFrameColumns<false>;
static_assert(std::size(kFrameColumns<false>) == CTBMbcl::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks[] = {
    {18, CTBMbcl::ID_MATL}, {21, CTBMbcl::ID_MATL}, {22, CTBMbcl::ID_MATL}, {24, CTBMbcl::ID_MATL}};

BOOL IsIn(const T_MEMB_D& r) { return CClassMemb::IsColumn(r.nType); }
int KeyList(const CClassMemb& m, CArray<UINT, UINT>& k) { return m.GetColumnKeyList(k); }

constexpr CTBMembCategory::CategoryDef kDef{
    .pfnIsIn = IsIn,
    .pfnKeyList = KeyList,
    .nEditable = B::EF_PROP | B::EF_MATL | B::EF_BETA,
    .nMatlCol = CTBMbcl::ID_MATL,
    .nSectCol = CTBMbcl::ID_SECT,
    .pMarks = kMarks,
    .nMarks = (int)std::size(kMarks),
};

}  // namespace

void CTBMbcl::PrefInfo(CArray<STBPrefItem>* pItems) { AppendPrefItems(kColumns, ID_COUNT, pItems); }

CTBMbcl::CTBMbcl() : CTBMembCategory(MakeSetup(&s_reg, kColumns, ID_COUNT), kDef) {}
