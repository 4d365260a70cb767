/*
 * Edits nodal temperatures whose records also carry a static load case that no column shows. The
 * key column's reader fills in that case for a new record, taking it from FirstStaticCase, so
 * saving a new row depends on at least one static case existing.
 */
#include "tables/model/loads/CTBPtmp.h"

#include <iterator>

#include "CClassStld.h"
#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPtmp, CTBCommonWnd)

namespace {

using T_Ptmp = CTBPtmp::TableBase;
using enum TBKind;

// The key cell; a record not stored yet (its case still 0) takes the first
// static case, and is refused while there is none.
void ReadKeyAndCase_Ptmp(T_Ptmp& t, const CString& s, UINT& nKey, T_PTMP_D& r) {
  T_Ptmp::ReadKey(t, s, nKey, r);
  // A case already set must stay, or editing a temperature would move the record to the first
  // case.
  if (r.nStldK) return;
  r.nStldK = CTBPtmp::FirstStaticCase();
  if (!r.nStldK) t.RefuseText(CMsgDll::LoadStr("IDS_TB_PTMP_NO_STATIC_CASE"));
}

constexpr T_Ptmp::Column kColumns_Ptmp[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN | TBC_DISABLED, {Int, 2, 0, 0}, "", ReadKeyAndCase_Ptmp,
     T_Ptmp::WriteKey},
    CTBPtmp::PointColumn("IDS_TB_Point", {Int, 2, 0, 50}),
    {"IDS_TB_Temperature", Real, &T_PTMP_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 2, 140}, "0",
     T_Ptmp::ReadReal<&T_PTMP_D::dTemp>, T_Ptmp::WriteReal<&T_PTMP_D::dTemp>},
};
static_assert(std::size(kColumns_Ptmp) == CTBPtmp::ID_COUNT);

// Rows on the same node tie on the first column, so the key settles their order.
constexpr STBSortDef kSort_Ptmp[] = {{CTBPtmp::ID_POINT, 0, 0}, {CTBPtmp::ID_KEY, 0, 0}};

}  // namespace

TB_TABLE_REGISTRATION(CTBPtmp, s_reg_Ptmp, T_Ptmp::PrefInfoOf<kColumns_Ptmp>, T_Ptmp::DefaultTexts(kColumns_Ptmp));

CTBPtmp::CTBPtmp()
    : CTBNodeLoadTable(Setup{.pReg = &s_reg_Ptmp,
                             .cols = kColumns_Ptmp,
                             .sort = kSort_Ptmp,
                             .nHeaderHeight = 36,
                             .bAppendRow = TRUE,
                             .nViewKey = VIEW_NODE,
                             .bKeylessAdd = TRUE},
                       ID_POINT) {}

CTBPtmp::~CTBPtmp() = default;

UINT CTBPtmp::FirstStaticCase() {
  CDataBase* pDB = GetDB();
  CClassStld* pStld = pDB ? pDB->Get<CClassStld>() : nullptr;
  CArray<UINT, UINT> keys;
  // Gives 0 when there is no database, no case class or no case, which the key reader turns into a
  // refusal. Testing the count first keeps keys[0] from being read on an empty list.
  return pStld && pStld->GetKeyList(keys, 0) > 0 ? keys[0] : 0;
}
