#include "tables/model/nodes_members/CTBMbbm.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMbbm, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr const auto& kColumns = kFrameColumns;
static_assert(std::size(kColumns) == CTBMbbm::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks[] = {{18, CTBMbbm::ID_MATL}, {20, CTBMbbm::ID_MATL}};

// Transfer girders are beams here: the rows are what the beam key list
// gives, and an update moves a member in or out by the same test.
BOOL IsIn(T&, UINT, const T_MEMB_D& r) { return r.nType == MT_BEAM || r.nType == MT_TRANSFER; }
int KeyList(T& t, CArray<UINT, UINT>& k) { return t.Class()->GetBeamKeyList(k); }

constexpr CTBMembCategory::CategoryDef kDef{.nEditable = B::EF_PROP | B::EF_MATL | B::EF_BETA,
    .nMatlCol = CTBMbbm::ID_MATL, .nSectCol = CTBMbbm::ID_SECT, .marks = kMarks};

}  // namespace

TB_TABLE_REGISTRATION(CTBMbbm, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBMbbm::CTBMbbm() : CTBMembCategory(MakeSetup(&s_reg, kColumns, IsIn, KeyList), kDef) {}
