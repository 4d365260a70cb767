#include "tables/model/nodes_members/CTBMbbm.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

// Registration and default cell texts of a new row (column ids 1 to 6, and
// one that no column uses).
TB_TABLE_REGISTRATION(CTBMbbm, s_reg, CTBMbbm::PrefInfo, {"0", "", "0", "0", "0", "", ""});

IMPLEMENT_DYNCREATE(CTBMbbm, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr const T::Column* kColumns = kFrameColumns<true>;
static_assert(std::size(kFrameColumns<true>) == CTBMbbm::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks[] = {{18, CTBMbbm::ID_MATL}, {20, CTBMbbm::ID_MATL}};

// Transfer girders are beams here: the rows are what the beam key list
// gives, and an update moves a member in or out by the same test.
BOOL IsIn(const T_MEMB_D& r) { return r.nType == MT_BEAM || r.nType == MT_TRANSFER; }
int KeyList(const CClassMemb& m, CArray<UINT, UINT>& k) { return m.GetBeamKeyList(k); }

constexpr CTBMembCategory::CategoryDef kDef{
    .pfnIsIn = IsIn,
    .pfnKeyList = KeyList,
    .nEditable = B::EF_PROP | B::EF_MATL | B::EF_BETA,
    .nMatlCol = CTBMbbm::ID_MATL,
    .nSectCol = CTBMbbm::ID_SECT,
    .pMarks = kMarks,
    .nMarks = (int)std::size(kMarks),
};

}  // namespace

void CTBMbbm::PrefInfo(CArray<STBPrefItem>* pItems) { AppendPrefItems(kColumns, ID_COUNT, pItems); }

CTBMbbm::CTBMbbm() : CTBMembCategory(MakeSetup(&s_reg, kColumns, ID_COUNT), kDef) {}
