#include "tables/model/nodes_members/CTBMbln.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMbln, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr const auto& kColumns_Mbln = kListedColumns;
static_assert(std::size(kColumns_Mbln) == CTBMbln::ID_COUNT);

BOOL IsIn_Mbln(T&, UINT, const T_MEMB_D& r) { return CClassMemb::IsLine(r.nType); }
int KeyList_Mbln(T& t, CArray<UINT, UINT>& k) { return t.Class()->GetLineKeyList(k); }

// Under the checker's tracer flag the rows narrow to the traced members;
// the table marks no cell.
constexpr CTBMembCategory::CategoryDef kDef_Mbln{.nEditable = 0};

}  // namespace

TB_TABLE_REGISTRATION(CTBMbln, s_reg_Mbln, T::PrefInfoOf<kColumns_Mbln>, T::DefaultTexts(kColumns_Mbln));

CTBMbln::CTBMbln() : CTBMembCategory(MakeSetup(&s_reg_Mbln, kColumns_Mbln, IsIn_Mbln, KeyList_Mbln), kDef_Mbln) {}
