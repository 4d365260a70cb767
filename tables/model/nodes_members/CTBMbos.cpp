#include "tables/model/nodes_members/CTBMbos.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

// Registration and default cell texts of a new row (column ids 1 to 3, and
// one that no column uses).
TB_TABLE_REGISTRATION(CTBMbos, s_reg, CTBMbos::PrefInfo, {"0", "", "0", ""});

IMPLEMENT_DYNCREATE(CTBMbos, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr const T::Column* kColumns = kListedColumns;
static_assert(std::size(kListedColumns) == CTBMbos::ID_COUNT);

BOOL IsIn(const T_MEMB_D& r) { return CClassMemb::IsOSlab(r.nType); }
int KeyList(const CClassMemb& m, CArray<UINT, UINT>& k) { return m.GetOSlabKeyList(k); }

// Under the checker's tracer flag the rows narrow to the traced members,
// but the table leaves tracer mode and the flag to the other tables.
constexpr CTBMembCategory::CategoryDef kDef{
    .pfnIsIn = IsIn,
    .pfnKeyList = KeyList,
    .nEditable = 0,
    .bEndsTracerMode = FALSE,
    .bClearsTracerFlag = FALSE,
};

}  // namespace

void CTBMbos::PrefInfo(CArray<STBPrefItem>* pItems) { AppendPrefItems(kColumns, ID_COUNT, pItems); }

CTBMbos::CTBMbos() : CTBMembCategory(MakeSetup(&s_reg, kColumns, ID_COUNT), kDef) {}
