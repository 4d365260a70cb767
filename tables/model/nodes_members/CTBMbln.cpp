#include "tables/model/nodes_members/CTBMbln.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

// Registration and default cell texts of a new row (column ids 1 to 3, and
// one that no column uses).
TB_TABLE_REGISTRATION(CTBMbln, s_reg, CTBMbln::PrefInfo, {"0", "", "0", ""});

IMPLEMENT_DYNCREATE(CTBMbln, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr const T::Column* kColumns = kListedColumns;
static_assert(std::size(kListedColumns) == CTBMbln::ID_COUNT);

BOOL IsIn(const T_MEMB_D& r) { return CClassMemb::IsLine(r.nType); }
int KeyList(const CClassMemb& m, CArray<UINT, UINT>& k) { return m.GetLineKeyList(k); }

// Under the checker's tracer flag the rows narrow to the traced members;
// the table marks no cell.
constexpr CTBMembCategory::CategoryDef kDef{
    .pfnIsIn = IsIn,
    .pfnKeyList = KeyList,
    .nEditable = 0,
};

}  // namespace

void CTBMbln::PrefInfo(CArray<STBPrefItem>* pItems) { AppendPrefItems(kColumns, ID_COUNT, pItems); }

CTBMbln::CTBMbln() : CTBMembCategory(MakeSetup(&s_reg, kColumns, ID_COUNT), kDef) {}
