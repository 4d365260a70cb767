#include "tables/model/nodes_members/CTBMtbm.h"

#include "CClassMctl.h"
#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMtbm, CTBMbtpBase)

namespace {

using T = CTBMbtpBase;

constexpr SMbtpItem kFrameItems[] = {{"IDS_TB_BEAMTYPE_FRAME", 2, 0},
                                     {"IDS_TB_BEAMTYPE_GENERAL", 3, 0},
                                     {"IDS_TB_BEAMTYPE_LINTEL", 1, 0},
                                     {"IDS_TB_AUTO", 0, 1}};
// One mapping serves the cell both ways: variable 1, weighted 2.
constexpr SMbtpItem kMiddleItems[] = {{"IDS_TB_BEAMTYPE_VARI", 1, 0},
                                      {"IDS_TB_BEAMTYPE_WEIG", 2, 0},
                                      {"IDS_TB_BEAMTYPE_MID_NONE", 0, 0},
                                      {"IDS_TB_AUTO", 0, 1}};
// Yes or no clears the transfer flag's Auto, which the cell does not show.
constexpr SMbtpItem kTransferItems[] = {{"IDS_TB_YES", 1, 0}, {"IDS_TB_NO", 0, 0}};
constexpr SMbtpItem kSonungItems[] = {{"IDS_TB_YES", 1, -1}, {"IDS_TB_NO", 0, -1}};

constexpr SMbtpChoice kFrame{&T_MBTP_D::nValue2, &T_MBTP_D::nAuto2, true, kFrameItems, 4};
constexpr SMbtpChoice kCantilever{&T_MBTP_D::nValue3, &T_MBTP_D::nAuto3, true, kMbtpYesNoAuto, 3};
constexpr SMbtpChoice kBjpb{&T_MBTP_D::nValue4, &T_MBTP_D::nAuto4, true, kMbtpYesNoAuto, 3};
constexpr SMbtpChoice kMiddle{&T_MBTP_D::nValue5, &T_MBTP_D::nAuto5, true, kMiddleItems, 4};
constexpr SMbtpChoice kTransfer{&T_MBTP_D::nValue6, &T_MBTP_D::nAuto6, false, kTransferItems, 2};
constexpr SMbtpChoice kProtect{&T_MBTP_D::nValue8, &T_MBTP_D::nAuto8, true, kMbtpYesNoAuto, 3};
constexpr SMbtpChoice kSonung{&T_MBTP_D::nValue9, nullptr, false, kSonungItems, 2};

constexpr T::Column kColumns[] = {
    kMbtpKeyColumn,
    kMbtpMemberColumn,
    MbtpListColumn<&kFrame>("IDS_TB_BEAMTYPE_FRAME_HEADER", TBKind::Int, TBKind::Int, 160),
    MbtpListColumn<&kCantilever>("IDS_TB_BEAMTYPE_CANTILEVER", TBKind::Int, TBKind::Text, 100),
    MbtpListColumn<&kBjpb>("IDS_TB_BEAMTYPE_BJPB", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kMiddle>("IDS_TB_BEAMTYPE_MIDDLE", TBKind::Int, TBKind::Text, 120),
    MbtpListColumn<&kTransfer>("IDS_TB_BEAMTYPE_TRANSFER", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kProtect>("IDS_TB_BEAMTYPE_PROTECT", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kSonung>("IDS_TB_BEAMTYPE_SONUNG", TBKind::Int, TBKind::Int, 100),
};
static_assert(std::size(kColumns) == CTBMtbm::ID_COUNT);


}  // namespace

TB_TABLE_REGISTRATION(CTBMtbm, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBMtbm::CTBMtbm()
    : CTBMbtpBase(MakeSetup(&s_reg, kColumns), {kCategory, &T_MBTP_D::nValue7, false}),
      m_bCodeST(CClassMctl::IsCurCodeTypeST(1) ? TRUE : FALSE) {}


void CTBMtbm::InitTable(CView* pView) {
  CTBMbtpBase::InitTable(pView);
  ROWCOL col;
  if (!GetColumnNoFor(ID_SONUNG, col)) return;
  CBulkChange lock(*this);
  HideColsByIntend(col, col, !m_bCodeST);
  if (m_bCodeST) SetColWidth(col, col, 100, nullptr, GX_NOREDRAW);
}
