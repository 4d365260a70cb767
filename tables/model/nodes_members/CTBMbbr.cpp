#include "tables/model/nodes_members/CTBMbbr.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMbbr, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr T::Column kColumns[] = {Key(),  Member(80),          Story(80),         Matl(130),     Sect(),
                                  Beta(""), Connect(130, false), ConsiderBending(), TensionOnly(), DivideFrame()};
static_assert(std::size(kColumns) == CTBMbbr::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks[] = {{18, CTBMbbr::ID_MATL}};

BOOL IsIn(T&, UINT, const T_MEMB_D& r) { return CClassMemb::IsBrace(r.nType); }
int KeyList(T& t, CArray<UINT, UINT>& k) { return t.Class()->GetBraceKeyList(k); }

constexpr CTBMembCategory::CategoryDef kDef{.nEditable = B::EF_PROP | B::EF_MATL | B::EF_BETA | B::EF_FLAGS,
    .nMatlCol = CTBMbbr::ID_MATL, .nSectCol = CTBMbbr::ID_SECT, .marks = kMarks};

}  // namespace

TB_TABLE_REGISTRATION(CTBMbbr, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBMbbr::CTBMbbr() : CTBMembCategory(MakeSetup(&s_reg, kColumns, IsIn, KeyList), kDef) {}

void CTBMbbr::OnInitColumns() {
  CTBMembCategory::OnInitColumns();
  SetCheckBoxColumn(ID_CONSIDER_BENDING);
  SetCheckBoxColumn(ID_TENSION_ONLY);
  SetCheckBoxColumn(ID_DIVIDE_FRAME);
}
