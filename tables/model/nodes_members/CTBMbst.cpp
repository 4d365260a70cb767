/*
 * Builds the stair table from constant data that the constructor hands to the base class. It has
 * the cells of the slab table plus one computed cell, which is worked out from the thickness and
 * stair increment records whenever it is written and is not stored in the member.
 */
#include "tables/model/nodes_members/CTBMbst.h"

#include <iterator>

#include "CClassStik.h"
#include "CClassThik.h"
#include "tables/TBTableList.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMbst, CTBMembCategory)

namespace {

using namespace TBMembColumns;

// "-" for a landing; for a flight its thickness plus its stair increment
// (none stored: no increment); empty when the thickness does not resolve.
void WriteTransThik_Mbst(T& t, UINT nKey, const T_MEMB_D& rec, std::string& out) {
  // Flag 0 accepts flights only, while the membership test below passes 1 and so takes in landings
  // too.
  if (!CClassMemb::IsStair(rec, 0)) {
    out = "-";
    return;
  }
  CDataBase* pDB = CTBCommonWnd::GetDB();
  if (!pDB) return;
  T_STIK_D stik;
  // Initialised first, so that a member without an increment record adds nothing.
  stik.Initialize();
  if (CClassStik* pStik = pDB->Get<CClassStik>()) pStik->Get(nKey, stik);
  double dThik = 0.0;
  CClassThik* pThik = pDB->Get<CClassThik>();
  if (!pThik || !pThik->GetThikForThikName(rec.nPropK, dThik)) return;
  // A thickness of 0.15 with an increment of 0.03 shows 0.18.
  TBCellText::Real(out, dThik + stik.dThikInc);
}

// Shown only; a pasted row must carry a text here, which is not read.
constexpr T::Column TransThik_Mbst() {
  // The null after the default text is the reader: without one, no text from this cell reaches the
  // record.
  return {"IDS_TB_TRANS_THIK", Real, nullptr, TBC_REQUIRED | TBC_READONLY, {Real, 2, 3, 130}, "", nullptr,
          WriteTransThik_Mbst};
}

constexpr T::Column kColumns_Mbst[] = {
    Key(),      Member(80),    Story(80),  Matl(130), Thik("IDS_TB_ORIG_THIK"), TransThik_Mbst(), Connect(130, true),
    SlabType(), LoadingType(), LoadAngle()};
static_assert(std::size(kColumns_Mbst) == CTBMbst::ID_COUNT);

constexpr CTBMembCategory::TracerMark kMarks_Mbst[] = {
    {18, CTBMbst::ID_MATL}, {19, CTBMbst::ID_MATL}, {31, CTBMbst::ID_THIK}};

BOOL IsIn_Mbst(T&, UINT, const T_MEMB_D& r) { return CClassMemb::IsStair(r, 1); }
int KeyList_Mbst(T& t, CArray<UINT, UINT>& k) { return t.Class()->GetStairKeyList(k); }

constexpr CTBMembCategory::CategoryDef kDef_Mbst{.nEditable = B::EF_PROP | B::EF_MATL | B::EF_SLAB,
    .nMatlCol = CTBMbst::ID_MATL, .nThikCol = CTBMbst::ID_THIK, .nLoadingTypeCol = CTBMbst::ID_LOADING_TYPE,
    .nLoadAngleCol = CTBMbst::ID_LOAD_ANGLE, .marks = kMarks_Mbst};

}  // namespace

TB_TABLE_REGISTRATION(CTBMbst, s_reg_Mbst, T::PrefInfoOf<kColumns_Mbst>, T::DefaultTexts(kColumns_Mbst));

CTBMbst::CTBMbst() : CTBMembCategory(MakeSetup(&s_reg_Mbst, kColumns_Mbst, IsIn_Mbst, KeyList_Mbst), kDef_Mbst) {}
