#include "tables/results/stories/CTBPostStsr.h"

#include "CDBDoc.h"
#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr int kInertia_Stsr = T_STSR_D::unit[0], kWithout_Stsr = T_STSR_D::unit[1], kSprings_Stsr = T_STSR_D::unit[2],
              kWith_Stsr = T_STSR_D::unit[3];
constexpr STBPrefItem kValue_Stsr = {2, 1, 4, 75};
constexpr TBResultColumn kColumns_Stsr[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 4, 70}},
    {"IDS_TB_POSTDISP_Spectrum", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_X", 2, kInertia_Stsr, kValue_Stsr},
    {"IDS_TB_POSTDISP_Y", 2, kInertia_Stsr, kValue_Stsr},
    {"IDS_TB_POSTDISP_X", 2, kSprings_Stsr, kValue_Stsr},
    {"IDS_TB_POSTDISP_Y", 2, kSprings_Stsr, kValue_Stsr},
    {"IDS_TB_POSTDISP_X", 2, kWithout_Stsr, kValue_Stsr},
    {"IDS_TB_POSTDISP_Y", 2, kWithout_Stsr, kValue_Stsr},
    {"IDS_TB_POSTDISP_X", 2, kWith_Stsr, kValue_Stsr},
    {"IDS_TB_POSTDISP_Y", 2, kWith_Stsr, kValue_Stsr},
    {"IDS_TB_POSTDISP_Eccentricity", 2, DBU_LENGTH, kValue_Stsr},
    {"IDS_TB_POSTDISP_Story_Force", 2, DBU_FORCE, kValue_Stsr},
    {"IDS_TB_POSTDISP_Eccentric_Moment", 2, DBU_MOMENT, kValue_Stsr},
};
constexpr int kFields_Stsr = 15;
constexpr TBHeaderTitle kTitles_Stsr[] = {
    {1, 1, "IDS_TB_POSTDISP_Module", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDISP_Level", DBU_LENGTH},
    {1, 4, "IDS_TB_POSTDISP_Spectrum", 0},
    {1, 5, "IDS_TB_POSTDISP_Inertia_Force", 0},
    {1, 7, "IDS_TB_POSTDISP_Shear_Force", 0},
    {1, 13, "IDS_TB_POSTDISP_Eccentricity", DBU_LENGTH},
    {1, 14, "IDS_TB_POSTDISP_Story_Force", DBU_FORCE},
    {1, 15, "IDS_TB_POSTDISP_Eccentric_Moment", DBU_MOMENT},
    {2, 7, "IDS_TB_POSTDISP_Spring_Reactions", 0},
    {2, 9, "IDS_TB_POSTDISP_Without_Spring", 0},
    {2, 11, "IDS_TB_POSTDISP_With_Spring", 0},
    {3, 5, "IDS_TB_POSTDISP_X", DBU_FORCE},
    {3, 7, "IDS_TB_POSTDISP_X", DBU_FORCE},
    {3, 9, "IDS_TB_POSTDISP_X", DBU_FORCE},
    {3, 11, "IDS_TB_POSTDISP_X", DBU_FORCE},
    {3, 6, "IDS_TB_POSTDISP_Y", DBU_FORCE},
    {3, 8, "IDS_TB_POSTDISP_Y", DBU_FORCE},
    {3, 10, "IDS_TB_POSTDISP_Y", DBU_FORCE},
    {3, 12, "IDS_TB_POSTDISP_Y", DBU_FORCE},
};
constexpr TBHeaderGroup kGroups_Stsr[] = {
    {1, 1, 3, 1},  {1, 2, 3, 2},  {1, 3, 3, 3},  {1, 4, 3, 4},  {1, 5, 2, 6},
    {1, 7, 1, 12}, {2, 7, 2, 8}, {2, 9, 2, 10}, {2, 11, 2, 12},
};
constexpr TBStoryStyleSpan kStyles_Stsr[] = {
    {1, 2, TBStoryStyleSpan::TEXT},
    {4, 4, TBStoryStyleSpan::TEXT},
    {3, 3, TBStoryStyleSpan::NUMBER, 4},
    {5, 15, TBStoryStyleSpan::NUMBER, 4},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStsr, s_reg_Stsr, TBResultColumns::PrefInfoOf<kColumns_Stsr>);
static CTBPostIndexRegistration s_index_Stsr({28}, [](int) -> CTBPostDS* { return new CTBPostStsr; });

int CTBPostStsr::Initialize(CTBCore* pCore) {
  CTBPostStoryDS::Initialize(pCore);
  m_CurRec.Initialize();
  return 1;
}

void CTBPostStsr::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, 3, kFields_Stsr, kTitles_Stsr, kGroups_Stsr);
}

void CTBPostStsr::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_Stsr, kFields_Stsr); }

int CTBPostStsr::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 36, kFields_Stsr, kStyles_Stsr);
  // The eccentricity, story force and moment only with eccentricity
  // results.
  CPostCtrl* pCtrl = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  if (!pCtrl || !pCtrl->m_nEccentricityResult)
    m_pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(13), CTBCore::GridColOf(15), 1);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_Stsr.GetTableName());
  m_pCore->GetSort()->AddSortInfo(4, 1);
  m_pCore->GetSort()->AddSortInfo(1, 0);
  m_pCore->GetSort()->AddSortInfo(2, 0);
  return 1;
}

void CTBPostStsr::FillKeyList(CArray<UINT>& keys) {
  if (EntryCount() < 1) {
    CArray<UINT> none;
    CTBPostStoryDS::FillKeyList(none);
    return;
  }
  CTBPostStoryDS::FillKeyList(keys);
}

void CTBPostStsr::ReadEntry(int e, CArray<T_RSHR_D>& out) {
  T_PLCOM_D comb;
  MakeComb(LoadIndexOf(e), comb);
  m_Reader.GetSHR4RS(comb, out);
}

void CTBPostStsr::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  const T_RSHR_D& r = m_CurRec;
  pTexts[0] = r.strMdulName;
  pTexts[1] = r.strStorName;
  pTexts[3] = LoadCaseText(i, comb);
  if (CurrentMissing()) {
    for (int k = 2; k < kFields_Stsr; ++k)
      if (k != 3) pTexts[k] = "-";
    return;
  }
  SetReal(pTexts[2], r.dLevel);
  const double values[] = {r.dInertiaX,      r.dInertiaY,      r.dSpringX,    r.dSpringY,
                           r.dWithoutSpringX, r.dWithoutSpringY, r.dWithSpringX, r.dWithSpringY,
                           r.dEcc,           r.dStoryForce,    r.dEccMoment};
  for (int k = 0; k < 11; ++k) SetReal(pTexts[4 + k], values[k]);
}
