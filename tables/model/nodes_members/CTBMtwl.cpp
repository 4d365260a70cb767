#include "tables/model/nodes_members/CTBMtwl.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMtwl, CTBMbtpBase)

namespace {

using T_Mtwl = CTBMbtpBase;

constexpr SMbtpChoice kShear_Mtwl{&T_MBTP_D::nValue1, &T_MBTP_D::nAuto1, true, kMbtpYesNoAuto, 3};
constexpr SMbtpChoice kInForceLw_Mtwl{&T_MBTP_D::nValue2, &T_MBTP_D::nAuto2, true, kMbtpYesNoAuto, 3};
constexpr SMbtpChoice kGjrj_Mtwl{&T_MBTP_D::nValue3, &T_MBTP_D::nAuto3, true, kMbtpYesNoAuto, 3};

// The protect-wall kinds 1 to 5, no protect wall (0) and Auto. The outer
// wall is a flag of its own (nValue4) and is handled around them.
constexpr SMbtpItem kProtectKinds_Mtwl[] = {{"IDS_TB_PROTTYPE_InWall", 1, 0},
                                       {"IDS_TB_PROTTYPE_OutWall", 2, 0},
                                       {"IDS_TB_PROTTYPE_ExtWall", 3, 0},
                                       {"IDS_TB_PROTTYPE_DoorWall", 4, 0},
                                       {"IDS_TB_PROTTYPE_WindowWall", 5, 0},
                                       {"IDS_TB_NO", 0, 0},
                                       {"IDS_TB_AUTO", 0, 1}};
constexpr SMbtpChoice kProtectKind_Mtwl{&T_MBTP_D::nValue5, &T_MBTP_D::nAuto5, true, kProtectKinds_Mtwl, 7};
// The list as the user sees it: the outer wall between the kinds and "no".
constexpr SMbtpItem kProtectListItems_Mtwl[] = {{"IDS_TB_PROTTYPE_InWall", 1, 0},
                                           {"IDS_TB_PROTTYPE_OutWall", 2, 0},
                                           {"IDS_TB_PROTTYPE_ExtWall", 3, 0},
                                           {"IDS_TB_PROTTYPE_DoorWall", 4, 0},
                                           {"IDS_TB_PROTTYPE_WindowWall", 5, 0},
                                           {"IDS_TB_WALLTYPE_Outer", 0, -1},
                                           {"IDS_TB_NO", 0, 0},
                                           {"IDS_TB_AUTO", 0, 1}};
constexpr SMbtpChoice kProtectList_Mtwl{&T_MBTP_D::nValue5, &T_MBTP_D::nAuto5, true, kProtectListItems_Mtwl, 8};

// The outer wall sets its flag and no kind, leaving the kind's Auto flag;
// any other text clears the flag first.
void ReadProtectWall_Mtwl(T_Mtwl::TableBase&, const CString& s, UINT&, T_MBTP_D& rec) {
  if (s == CMsgDll::pfuncLoadStr("IDS_TB_WALLTYPE_Outer")) {
    rec.nValue4 = 1;
    rec.nValue5 = 0;
    return;
  }
  rec.nValue4 = 0;
  T_Mtwl::ParseChoice(kProtectKind_Mtwl, s, rec);
}

// Auto wins, then the outer-wall flag, then the kind.
void WriteProtectWall_Mtwl(T_Mtwl::TableBase&, UINT, const T_MBTP_D& rec, std::string& out) {
  if (rec.nAuto5 == 0 && rec.nValue4 == 1)
    out = CMsgDll::pfuncLoadStr("IDS_TB_WALLTYPE_Outer");
  else
    out = T_Mtwl::FormatChoice(kProtectKind_Mtwl, rec).str();
}

constexpr T_Mtwl::Column kColumns_Mtwl[] = {
    kMbtpKeyColumn,
    kMbtpMemberColumn,
    MbtpListColumn<&kShear_Mtwl>("IDS_TB_WALLTYPE_Shear", TBKind::Text, TBKind::Text, 100),
    MbtpListColumn<&kInForceLw_Mtwl>("IDS_TB_WALLTYPE_InForceLw", TBKind::Text, TBKind::Text, 130),
    MbtpListColumn<&kGjrj_Mtwl>("IDS_TB_WALLTYPE_Gjrj", TBKind::Text, TBKind::Text, 130),
    {"IDS_TB_WALLTYPE_ProtectWall", TBKind::Text, nullptr, TBC_CENTER, {TBKind::Text, 2, 0, 120}, "", ReadProtectWall_Mtwl,
     WriteProtectWall_Mtwl, T_Mtwl::ChoiceListOf<&kProtectList_Mtwl>},
};
static_assert(std::size(kColumns_Mtwl) == CTBMtwl::ID_COUNT);


}  // namespace

TB_TABLE_REGISTRATION(CTBMtwl, s_reg_Mtwl, T_Mtwl::PrefInfoOf<kColumns_Mtwl>, T_Mtwl::DefaultTexts(kColumns_Mtwl));

CTBMtwl::CTBMtwl()
    : CTBMbtpBase(MakeSetup(&s_reg_Mtwl, kColumns_Mtwl), {kCategory, nullptr, true}) {}

