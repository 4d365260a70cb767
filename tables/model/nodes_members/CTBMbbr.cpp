/*
 * Builds the brace table from constant data. The constructor passes the column list, the
 * membership test and the key lister through MakeSetup to the base class, together with a
 * definition of what may be edited and marked. Once the base has set up its columns, the three
 * flag columns become check boxes.
 */
#include "tables/model/nodes_members/CTBMbbr.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMbbr, CTBMembCategory)

namespace {

using namespace TBMembColumns;

constexpr T::Column kColumns_Mbbr[] = {Key(),    Member(80),          Story(80),         Matl(130),     Sect(),
                                       Beta(""), Connect(130, false), ConsiderBending(), TensionOnly(), DivideFrame()};
// Only the number of columns is checked: two swapped entries still compile, but the ids then name
// the wrong cells.
static_assert(std::size(kColumns_Mbbr) == CTBMbbr::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks_Mbbr[] = {{18, CTBMbbr::ID_MATL}};

BOOL IsIn_Mbbr(T&, UINT, const T_MEMB_D& r) { return CClassMemb::IsBrace(r.nType); }
int KeyList_Mbbr(T& t, CArray<UINT, UINT>& k) { return t.Class()->GetBraceKeyList(k); }

// EF_FLAGS goes with the three check box columns.
constexpr CTBMembCategory::CategoryDef kDef_Mbbr{.nEditable = B::EF_PROP | B::EF_MATL | B::EF_BETA | B::EF_FLAGS,
    .nMatlCol = CTBMbbr::ID_MATL, .nSectCol = CTBMbbr::ID_SECT, .marks = kMarks_Mbbr};

}  // namespace

TB_TABLE_REGISTRATION(CTBMbbr, s_reg_Mbbr, T::PrefInfoOf<kColumns_Mbbr>, T::DefaultTexts(kColumns_Mbbr));

CTBMbbr::CTBMbbr() : CTBMembCategory(MakeSetup(&s_reg_Mbbr, kColumns_Mbbr, IsIn_Mbbr, KeyList_Mbbr), kDef_Mbbr) {}

void CTBMbbr::OnInitColumns() {
  CTBMembCategory::OnInitColumns();
  SetCheckBoxColumn(ID_CONSIDER_BENDING);
  SetCheckBoxColumn(ID_TENSION_ONLY);
  SetCheckBoxColumn(ID_DIVIDE_FRAME);
}
