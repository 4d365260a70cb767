#include "tables/results/stories/CTBPostSsfc.h"

#include <span>

#include "CMsgDll.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_Ssfc[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Spectrum", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Shear_Force", 2, DBU_FORCE, {2, 2, 3, 120}},
    {"IDS_TB_POSTDISP_Weight_Sum", 2, DBU_FORCE, {2, 2, 3, 100}},
    {"IDS_TB_RESULTVIEW_Story_Shear_Weight_Ratio", 2, 0, {2, 2, 3, 120}},
    {"IDS_TB_POSTDISP_Allowable_Shear_Weight_Ratio", 2, 0, {2, 2, 3, 120}},
    {"IDS_TB_POSTDISP_Allowable_Shear_CtrlCoeff", 2, 0, {2, 2, 3, 80}, nullptr, nullptr,
     "IDS_TB_POSTDISP_EQ_MEMBER_FORCE_CTRL_COEFF"},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 75}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 50}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {}},
};
constexpr int kFields_Ssfc = 11, kStyled_Ssfc = 9, kLoadField_Ssfc = 3, kRemarkField_Ssfc = 9, kOrderField_Ssfc = 10,
              kSeqField_Ssfc = 11;
constexpr TBStoryStyleSpan kStyles_Ssfc[] = {
    {1, 3, TBStoryStyleSpan::TEXT},
    {4, 8, TBStoryStyleSpan::NUMBER, 4},
    {9, 9, TBStoryStyleSpan::REMARK},
    {10, 11, TBStoryStyleSpan::ORDER},
};

// The sequence number has no preference item.
void PrefInfo_Ssfc(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(std::span(kColumns_Ssfc).first(kFields_Ssfc - 1), pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostSsfc, s_reg_Ssfc, PrefInfo_Ssfc);
static CTBPostIndexRegistration s_index_Ssfc({30}, [](int) -> CTBPostDS* { return new CTBPostSsfc; });

int CTBPostSsfc::Initialize(CTBCore* pCore) {
  CTBPostStoryDS::Initialize(pCore);
  m_Ref.isAuto = m_Reader.GetAllowShearWeightRatio(m_Ref.autoRatio, 1, 0, 0, 0);
  return 1;
}

void CTBPostSsfc::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_Ssfc); }

void CTBPostSsfc::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_Ssfc, kStyled_Ssfc); }

int CTBPostSsfc::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 36, kFields_Ssfc, kStyles_Ssfc);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_Ssfc.GetTableName());
  m_pCore->GetSort()->AddSortInfo(kOrderField_Ssfc, 1);
  m_pCore->GetSort()->AddSortInfo(kLoadField_Ssfc, 1);
  m_pCore->GetSort()->AddSortInfo(kSeqField_Ssfc, 1);
  return 1;
}

void CTBPostSsfc::BeforeRead() { m_Reader.m_dAllowShearWeightRatio = m_Ref.isAuto ? m_Ref.autoRatio : m_Ref.userRatio; }

void CTBPostSsfc::ReadEntry(int e, CArray<T_SSFC_D>& out) {
  T_PLCOM_D comb;
  MakeComb(LoadIndexOf(e), comb);
  m_Reader.GetSFC(comb, out);
}

void CTBPostSsfc::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  const T_SSFC_D& r = m_CurRec;
  const bool bMissing = CurrentMissing();
  pTexts[0] = r.strMdulName;
  pTexts[1] = r.strStorName;
  pTexts[2] = LoadCaseText(i, comb);
  if (r.nState == 3 || bMissing) {
    for (int k = 3; k <= 7; ++k) pTexts[k] = "-";
  } else {
    SetReal(pTexts[3], r.dShear);
    SetReal(pTexts[4], r.dWeight);
    SetReal(pTexts[5], r.dRatio);
    SetReal(pTexts[6], r.dAllowRatio);
    if (r.dCtrlCoeff == 0.0 || r.nState == 1) pTexts[7] = "-";
    else SetReal(pTexts[7], r.dCtrlCoeff);
  }
  if (bMissing) pTexts[8] = "-";
  else if (r.nState == 0) pTexts[8] = CMsgDll::LoadStr("IDS_TB_POSTDISP_NG");
  else if (r.nState == 1) pTexts[8] = CMsgDll::LoadStr("IDS_TB_POSTDISP_OK");
  else if (r.nState >= 2 && r.nState <= 4) pTexts[8] = "-";
  // The load order is a whole number written as a real.
  SetReal(pTexts[9], (double)LoadOrder(i));
  pTexts[10].Format("%ld", (long)r.nSeq);
  EnterBand(pTexts[2]);
}

void CTBPostSsfc::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CustomizeStoryCell(nRow, nCol, style, kLoadField_Ssfc, kRemarkField_Ssfc, CMsgDll::LoadStr("IDS_TB_POSTDISP_NG"));
}
