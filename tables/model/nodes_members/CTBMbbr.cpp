#include "tables/model/nodes_members/CTBMbbr.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

// Registration and default cell texts of a new row (column ids 1 to 9).
TB_TABLE_REGISTRATION(CTBMbbr, s_reg, CTBMbbr::PrefInfo, {"0", "", "0", "0", "", "", "", "0", "0"});

IMPLEMENT_DYNCREATE(CTBMbbr, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr T::Column kColumns[] = {Key(),  Member(80),          Story(80),         Matl(130),     Sect(),
                                  Beta(), Connect(130, false), ConsiderBending(), TensionOnly(), DivideFrame()};
static_assert(sizeof kColumns / sizeof kColumns[0] == CTBMbbr::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks[] = {{18, CTBMbbr::ID_MATL}};

BOOL IsIn(const T_MEMB_D& r) { return CClassMemb::IsBrace(r.nType); }
int KeyList(const CClassMemb& m, CArray<UINT, UINT>& k) { return m.GetBraceKeyList(k); }

constexpr CTBMembCategory::CategoryDef kDef{
    .pfnIsIn = IsIn,
    .pfnKeyList = KeyList,
    .nEditable = B::EF_PROP | B::EF_MATL | B::EF_BETA | B::EF_FLAGS,
    .nMatlCol = CTBMbbr::ID_MATL,
    .nSectCol = CTBMbbr::ID_SECT,
    .pMarks = kMarks,
    .nMarks = (int)std::size(kMarks),
};

}  // namespace

void CTBMbbr::PrefInfo(CArray<STBPrefItem>* pItems) { AppendPrefItems(kColumns, ID_COUNT, pItems); }

CTBMbbr::CTBMbbr() : CTBMembCategory(MakeSetup(&s_reg, kColumns, ID_COUNT), kDef) {}

void CTBMbbr::OnInitColumns() {
  CTBMembCategory::OnInitColumns();
  SetCheckBoxColumn(ID_CONSIDER_BENDING);
  SetCheckBoxColumn(ID_TENSION_ONLY);
  SetCheckBoxColumn(ID_DIVIDE_FRAME);
}
