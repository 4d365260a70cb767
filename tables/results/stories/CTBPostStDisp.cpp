#include "tables/results/stories/CTBPostStDisp.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_StDisp[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 80}},
    // A text field with an integer preference.
    {"IDS_TB_POSTDISP_Node", 3, 0, {1, 2, 0, 45}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 2, 60}},
    {"IDS_TB_POSTDISP_Height", 2, DBU_LENGTH, {2, 2, 2, 60}},
    {"IDS_TB_POSTDISP_Maximum_Disp", 2, DBU_LENGTH, {2, 2, 4, 100}},
    {"IDS_TB_POSTDISP_Average_Disp", 2, DBU_LENGTH, {2, 2, 4, 100}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Level_Order", 1, 0, {1, 2, 0, 0}},
};
constexpr int kFields_StDisp = 10, kStyled_StDisp = 8, kOrderField_StDisp = 9;
constexpr TBStoryStyleSpan kStyles_StDisp[] = {
    {5, 8, TBStoryStyleSpan::NUMBER, 4},
    {9, 10, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStDisp, s_reg_StDisp, TBResultColumns::PrefInfoOf<kColumns_StDisp>);
static CTBPostIndexRegistration s_index_StDisp({25, 26, 27},
                                               [](int nArg) -> CTBPostDS* { return new CTBPostStDisp(nArg); });

void CTBPostStDisp::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_StDisp); }

void CTBPostStDisp::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_StDisp, kStyled_StDisp); }

int CTBPostStDisp::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 54, kFields_StDisp, kStyles_StDisp);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_StDisp.GetTableName());
  m_pCore->GetSort()->AddSortInfo(kOrderField_StDisp, 1);
  m_pCore->GetSort()->AddSortInfo(1, 0);
  m_pCore->GetSort()->AddSortInfo(4, 0);
  return 1;
}

void CTBPostStDisp::ReadEntry(int e, CArray<T_ADSP_D>& out) {
  const int i = LoadIndexOf(e);
  T_PLCOM_D comb;
  MakeComb(i, comb);
  m_Reader.GetDSP(comb, out, i >= 0 && i < m_aValueTypes.GetSize() ? m_aValueTypes[i] : 2, 1);
}

void CTBPostStDisp::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  const T_ADSP_D& r = m_CurRec;
  pTexts[0] = r.strMdulName;
  pTexts[1] = LoadCaseText(i, comb);
  pTexts[3] = r.strStorName;
  if (CurrentMissing()) {
    for (int k : {2, 4, 5, 6, 7}) pTexts[k] = "-";
  } else {
    // The Y group for variant 1; the X group otherwise (the combined view
    // has no group of its own).
    const bool bY = m_nVariant == 1;
    SetInt(pTexts[2], bY ? r.nNodeY : r.nNodeX);
    SetReal(pTexts[4], r.dLevel);
    SetReal(pTexts[5], r.dHeight);
    SetReal(pTexts[6], bY ? r.dMaxY : r.dMaxX);
    SetReal(pTexts[7], bY ? r.dAvgY : r.dAvgX);
  }
  SetInt(pTexts[8], LoadOrder(i));
  // The level order stays empty.
}
