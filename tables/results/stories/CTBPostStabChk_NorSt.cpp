#include "tables/results/stories/CTBPostStabChk_NorSt.h"

#include <iterator>

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

// Values are shown as read: the titles alone carry units.
constexpr TBResultColumn kColumns_StabChk_NorSt[] = {
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 95}},
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {.pszTitleKey = "IDS_TB_POSTDISP_EJd",
     .nKind = 2,
     .nUnit = 0,
     .pref = {2, 2, 3, 100},
     .nTitleUnit = DBU_FLEXURAL_STIFFNESS},
    {.pszTitleKey = "IDS_TB_POSTDISP_STC_Sturct_Height", .nKind = 2, .nUnit = 0, .pref = {2, 2, 3, 90},
     .nTitleUnit = DBU_LENGTH},
    {.pszTitleKey = "IDS_TB_POSTDISP_SumGi", .nKind = 2, .nUnit = 0, .pref = {2, 2, 3, 90}, .nTitleUnit = DBU_FORCE},
    {"IDS_TB_POSTDISP_GJB_NORMAL", 2, 0, {2, 2, 3, 125}},
    {"IDS_TB_POSTDISP_Stability_chk_NORMAL", 3, 0, {3, 0, 0, 90}},
    {"IDS_TB_POSTDISP_P_Delta_chk_NORMAL", 3, 0, {3, 0, 0, 90}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
};
constexpr int kFields_StabChk_NorSt = 9, kStyled_StabChk_NorSt = 8, kStatic_StabChk_NorSt = 8;
static_assert(std::size(kColumns_StabChk_NorSt) == kFields_StabChk_NorSt);
constexpr TBStoryStyleSpan kStyles_StabChk_NorSt[] = {
    {1, 2, TBStoryStyleSpan::TEXT},
    {3, 8, TBStoryStyleSpan::NUMBER, 2},
    {9, 9, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStabChk_NorSt, s_reg_StabChk_NorSt, TBResultColumns::PrefInfoOf<kColumns_StabChk_NorSt>);
static CTBPostIndexRegistration s_index_StabChk_NorSt({47}, [](int) -> CTBPostDS* { return new CTBPostStabChk_NorSt; });

void CTBPostStabChk_NorSt::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_StabChk_NorSt); }

void CTBPostStabChk_NorSt::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_StabChk_NorSt, kStyled_StabChk_NorSt);
}

int CTBPostStabChk_NorSt::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 48, kStatic_StabChk_NorSt, kStyles_StabChk_NorSt);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_StabChk_NorSt.GetTableName());
  m_pCore->GetSort()->AddSortInfo(9, 1);
  m_pCore->GetSort()->AddSortInfo(2, 0);
  m_pCore->GetSort()->AddSortInfo(1, 1);
  return 1;
}
