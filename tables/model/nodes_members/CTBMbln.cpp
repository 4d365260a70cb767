#include "tables/model/nodes_members/CTBMbln.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMbln, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr const auto& kColumns = kListedColumns;
static_assert(std::size(kColumns) == CTBMbln::ID_COUNT);

BOOL IsIn(T&, UINT, const T_MEMB_D& r) { return CClassMemb::IsLine(r.nType); }
int KeyList(T& t, CArray<UINT, UINT>& k) { return t.Class()->GetLineKeyList(k); }

// Under the checker's tracer flag the rows narrow to the traced members;
// the table marks no cell.
constexpr CTBMembCategory::CategoryDef kDef{.nEditable = 0};

}  // namespace

TB_TABLE_REGISTRATION(CTBMbln, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBMbln::CTBMbln() : CTBMembCategory(MakeSetup(&s_reg, kColumns, IsIn, KeyList), kDef) {}
