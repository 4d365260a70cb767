#include "tables/model/nodes_members/CTBMbsb.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

// Registration and default cell texts of a new row (column ids 1 to 6, and
// one that no column uses).
TB_TABLE_REGISTRATION(CTBMbsb, s_reg, CTBMbsb::PrefInfo, {"0", "", "0", "0", "0", "", ""});

IMPLEMENT_DYNCREATE(CTBMbsb, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr const T::Column* kColumns = kFrameColumns<true>;
static_assert(std::size(kFrameColumns<true>) == CTBMbsb::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks[] = {{18, CTBMbsb::ID_MATL}, {20, CTBMbsb::ID_MATL}};

BOOL IsIn(const T_MEMB_D& r) { return r.nType == MT_SBEAM; }
int KeyList(const CClassMemb& m, CArray<UINT, UINT>& k) { return m.GetSBeamKeyList(k); }

constexpr CTBMembCategory::CategoryDef kDef{
    .pfnIsIn = IsIn,
    .pfnKeyList = KeyList,
    .nEditable = B::EF_PROP | B::EF_MATL | B::EF_BETA,
    .nMatlCol = CTBMbsb::ID_MATL,
    .nSectCol = CTBMbsb::ID_SECT,
    .pMarks = kMarks,
    .nMarks = (int)std::size(kMarks),
};

}  // namespace

void CTBMbsb::PrefInfo(CArray<STBPrefItem>* pItems) { AppendPrefItems(kColumns, ID_COUNT, pItems); }

CTBMbsb::CTBMbsb() : CTBMembCategory(MakeSetup(&s_reg, kColumns, ID_COUNT), kDef) {}
