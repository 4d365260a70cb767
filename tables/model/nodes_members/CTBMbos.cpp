#include "tables/model/nodes_members/CTBMbos.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMbos, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr const auto& kColumns_Mbos = kListedColumns;
static_assert(std::size(kColumns_Mbos) == CTBMbos::ID_COUNT);

BOOL IsIn_Mbos(T&, UINT, const T_MEMB_D& r) { return CClassMemb::IsOSlab(r.nType); }
int KeyList_Mbos(T& t, CArray<UINT, UINT>& k) { return t.Class()->GetOSlabKeyList(k); }

// Under the checker's tracer flag the rows narrow to the traced members,
// but the table leaves tracer mode and the flag to the other tables.
constexpr CTBMembCategory::CategoryDef kDef_Mbos{.nEditable = 0, .bEndsTracerMode = FALSE, .bClearsTracerFlag = FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBMbos, s_reg_Mbos, T::PrefInfoOf<kColumns_Mbos>, T::DefaultTexts(kColumns_Mbos));

CTBMbos::CTBMbos() : CTBMembCategory(MakeSetup(&s_reg_Mbos, kColumns_Mbos, IsIn_Mbos, KeyList_Mbos), kDef_Mbos) {}
