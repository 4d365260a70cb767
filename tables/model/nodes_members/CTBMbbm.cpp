#include "tables/model/nodes_members/CTBMbbm.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMbbm, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr const auto& kColumns_Mbbm = kFrameColumns;
static_assert(std::size(kColumns_Mbbm) == CTBMbbm::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks_Mbbm[] = {{18, CTBMbbm::ID_MATL}, {20, CTBMbbm::ID_MATL}};

// Transfer girders are beams here: the rows are what the beam key list
// gives, and an update moves a member in or out by the same test.
BOOL IsIn_Mbbm(T&, UINT, const T_MEMB_D& r) { return r.nType == MT_BEAM || r.nType == MT_TRANSFER; }
int KeyList_Mbbm(T& t, CArray<UINT, UINT>& k) { return t.Class()->GetBeamKeyList(k); }

constexpr CTBMembCategory::CategoryDef kDef_Mbbm{.nEditable = B::EF_PROP | B::EF_MATL | B::EF_BETA,
    .nMatlCol = CTBMbbm::ID_MATL, .nSectCol = CTBMbbm::ID_SECT, .marks = kMarks_Mbbm};

}  // namespace

TB_TABLE_REGISTRATION(CTBMbbm, s_reg_Mbbm, T::PrefInfoOf<kColumns_Mbbm>, T::DefaultTexts(kColumns_Mbbm));

CTBMbbm::CTBMbbm() : CTBMembCategory(MakeSetup(&s_reg_Mbbm, kColumns_Mbbm, IsIn_Mbbm, KeyList_Mbbm), kDef_Mbbm) {}
