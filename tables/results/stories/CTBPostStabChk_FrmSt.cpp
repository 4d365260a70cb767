#include "tables/results/stories/CTBPostStabChk_FrmSt.h"

#include <iterator>

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

// Values are shown as read: the titles alone carry units. The verdicts are
// words in fields of the real kind; the load order stays visible with a
// preferred width of 0.
constexpr TBResultColumn kColumns_StabChk_FrmSt[] = {
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 95}},
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 70}},
    {.pszTitleKey = "IDS_TB_POSTDISP_Di", .nKind = 2, .nUnit = 0, .pref = {2, 2, 2, 90},
     .nTitleUnit = DBU_FORCE_PER_LENGTH},
    {.pszTitleKey = "IDS_TB_POSTDISP_STC_Story_Height", .nKind = 2, .nUnit = 0, .pref = {2, 2, 2, 90},
     .nTitleUnit = DBU_LENGTH},
    {.pszTitleKey = "IDS_TB_POSTDISP_SumGi", .nKind = 2, .nUnit = 0, .pref = {2, 2, 2, 80}, .nTitleUnit = DBU_FORCE},
    {"IDS_TB_POSTDISP_GJB_FRAME", 2, 0, {2, 2, 2, 115}},
    {"IDS_TB_POSTDISP_Stability_chk_FRAME", 2, 0, {3, 0, 0, 90}},
    {"IDS_TB_POSTDISP_P_Delta_chk_FRAME", 2, 0, {3, 0, 0, 90}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
constexpr int kFields_StabChk_FrmSt = 11, kStyled_StabChk_FrmSt = 9;
static_assert(std::size(kColumns_StabChk_FrmSt) == kFields_StabChk_FrmSt);
constexpr TBStoryStyleSpan kStyles_StabChk_FrmSt[] = {
    {1, 3, TBStoryStyleSpan::TEXT},
    {4, 9, TBStoryStyleSpan::NUMBER, 4},
    {11, 11, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStabChk_FrmSt, s_reg_StabChk_FrmSt, TBResultColumns::PrefInfoOf<kColumns_StabChk_FrmSt>);
static CTBPostIndexRegistration s_index_StabChk_FrmSt({48}, [](int) -> CTBPostDS* { return new CTBPostStabChk_FrmSt; });

void CTBPostStabChk_FrmSt::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_StabChk_FrmSt); }

void CTBPostStabChk_FrmSt::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_StabChk_FrmSt, kStyled_StabChk_FrmSt);
}

int CTBPostStabChk_FrmSt::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 48, kFields_StabChk_FrmSt, kStyles_StabChk_FrmSt);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_StabChk_FrmSt.GetTableName());
  m_pCore->GetSort()->AddSortInfo(10, 1);
  m_pCore->GetSort()->AddSortInfo(1, 1);
  m_pCore->GetSort()->AddSortInfo(11, 1);
  return 1;
}
