/*
 * Describes the beam-type table as data. Item lists map each cell text to a value and an Auto
 * flag, choices tie a list to fields of T_MBTP_D, and the column array ties choices to columns.
 * The constructor hands that array to CTBMbtpBase, and InitTable then shows or hides the last
 * column by the code type read at construction.
 */
#include "tables/model/nodes_members/CTBMtbm.h"

#include "CClassMctl.h"
#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMtbm, CTBMbtpBase)

namespace {

using T_Mtbm = CTBMbtpBase;

// List order is separate from the stored numbers: picking the lintel entry, third in the list,
// stores nValue2 = 1 and nAuto2 = 0, while Auto stores 0 and 1.
constexpr SMbtpItem kFrameItems_Mtbm[] = {{"IDS_TB_BEAMTYPE_FRAME", 2, 0},
                                          {"IDS_TB_BEAMTYPE_GENERAL", 3, 0},
                                          {"IDS_TB_BEAMTYPE_LINTEL", 1, 0},
                                          {"IDS_TB_AUTO", 0, 1}};
// One mapping serves the cell both ways: variable 1, weighted 2.
constexpr SMbtpItem kMiddleItems_Mtbm[] = {{"IDS_TB_BEAMTYPE_VARI", 1, 0},
                                           {"IDS_TB_BEAMTYPE_WEIG", 2, 0},
                                           {"IDS_TB_BEAMTYPE_MID_NONE", 0, 0},
                                           {"IDS_TB_AUTO", 0, 1}};
// Yes or no clears the transfer flag's Auto, which the cell does not show.
constexpr SMbtpItem kTransferItems_Mtbm[] = {{"IDS_TB_YES", 1, 0}, {"IDS_TB_NO", 0, 0}};
// The -1 marks items without an Auto state; the choice that uses them has a null flag pointer.
constexpr SMbtpItem kSonungItems_Mtbm[] = {{"IDS_TB_YES", 1, -1}, {"IDS_TB_NO", 0, -1}};

// The trailing number is the length of the item list and has to change with it.
constexpr SMbtpChoice kFrame_Mtbm{&T_MBTP_D::nValue2, &T_MBTP_D::nAuto2, true, kFrameItems_Mtbm, 4};
constexpr SMbtpChoice kCantilever_Mtbm{&T_MBTP_D::nValue3, &T_MBTP_D::nAuto3, true, kMbtpYesNoAuto, 3};
constexpr SMbtpChoice kBjpb_Mtbm{&T_MBTP_D::nValue4, &T_MBTP_D::nAuto4, true, kMbtpYesNoAuto, 3};
constexpr SMbtpChoice kMiddle_Mtbm{&T_MBTP_D::nValue5, &T_MBTP_D::nAuto5, true, kMiddleItems_Mtbm, 4};
constexpr SMbtpChoice kTransfer_Mtbm{&T_MBTP_D::nValue6, &T_MBTP_D::nAuto6, false, kTransferItems_Mtbm, 2};
// nValue7 is passed over between transfer and protect because the constructor hands that field to
// the base.
constexpr SMbtpChoice kProtect_Mtbm{&T_MBTP_D::nValue8, &T_MBTP_D::nAuto8, true, kMbtpYesNoAuto, 3};
constexpr SMbtpChoice kSonung_Mtbm{&T_MBTP_D::nValue9, nullptr, false, kSonungItems_Mtbm, 2};

constexpr T_Mtbm::Column kColumns_Mtbm[] = {
    kMbtpKeyColumn,
    kMbtpMemberColumn,
    MbtpListColumn<&kFrame_Mtbm>("IDS_TB_BEAMTYPE_FRAME_HEADER", TBKind::Int, TBKind::Int, 160),
    MbtpListColumn<&kCantilever_Mtbm>("IDS_TB_BEAMTYPE_CANTILEVER", TBKind::Int, TBKind::Text, 100),
    MbtpListColumn<&kBjpb_Mtbm>("IDS_TB_BEAMTYPE_BJPB", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kMiddle_Mtbm>("IDS_TB_BEAMTYPE_MIDDLE", TBKind::Int, TBKind::Text, 120),
    MbtpListColumn<&kTransfer_Mtbm>("IDS_TB_BEAMTYPE_TRANSFER", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kProtect_Mtbm>("IDS_TB_BEAMTYPE_PROTECT", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kSonung_Mtbm>("IDS_TB_BEAMTYPE_SONUNG", TBKind::Int, TBKind::Int, 100),
};
// Two shared columns plus seven choices give 9, which is ID_COUNT. Only the count is checked, so
// the array must be kept in enum order by hand.
static_assert(std::size(kColumns_Mtbm) == CTBMtbm::ID_COUNT);


}  // namespace

TB_TABLE_REGISTRATION(CTBMtbm, s_reg_Mtbm, T_Mtbm::PrefInfoOf<kColumns_Mtbm>, T_Mtbm::DefaultTexts(kColumns_Mtbm));

CTBMtbm::CTBMtbm()
    : CTBMbtpBase(MakeSetup(&s_reg_Mtbm, kColumns_Mtbm), {kCategory, &T_MBTP_D::nValue7, false}),
      m_bCodeST(CClassMctl::IsCurCodeTypeST(1) ? TRUE : FALSE) {}


void CTBMtbm::InitTable(CView* pView) {
  CTBMbtpBase::InitTable(pView);
  ROWCOL col;
  // The base has to build the columns first; if this one is not found there is nothing to hide or
  // size.
  if (!GetColumnNoFor(ID_SONUNG, col)) return;
  CBulkChange lock(*this);
  HideColsByIntend(col, col, !m_bCodeST);
  if (m_bCodeST) SetColWidth(col, col, 100, nullptr, GX_NOREDRAW);
}
