#include "tables/results/stories/CTBPostStMode.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr int kShape_StMode = T_MODE_D::unit[0];
constexpr STBPrefItem kComp_StMode = {2, 2, 6, 55};
constexpr TBResultColumn kColumns_StMode[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 2, 70}},
    {"IDS_TB_POSTDISP_X", 2, DBU_LENGTH, {2, 2, 2, 45}},
    {"IDS_TB_POSTDISP_Y", 2, DBU_LENGTH, {2, 2, 2, 45}},
    {"IDS_TB_POSTDISP_Mode", 1, 0, {3, 0, 0, 45}},
    {"IDS_TB_POSTDISP_UX", 2, kShape_StMode, kComp_StMode},
    {"IDS_TB_POSTDISP_UY", 2, kShape_StMode, kComp_StMode},
    {"IDS_TB_POSTDISP_UZ", 2, kShape_StMode, kComp_StMode},
    {"IDS_TB_POSTDISP_RX", 2, kShape_StMode, kComp_StMode},
    {"IDS_TB_POSTDISP_RY", 2, kShape_StMode, kComp_StMode},
    {"IDS_TB_POSTDISP_RZ", 2, kShape_StMode, kComp_StMode},
};
constexpr int kFields_StMode = 12;
constexpr TBStoryStyleSpan kStyles_StMode[] = {
    {3, 5, TBStoryStyleSpan::NUMBER, 4},
    {6, 6, TBStoryStyleSpan::NUMBER, 0},
    {7, 12, TBStoryStyleSpan::NUMBER, 6},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStMode, s_reg_StMode, TBResultColumns::PrefInfoOf<kColumns_StMode>);
static CTBPostIndexRegistration s_index_StMode({36}, [](int) -> CTBPostDS* { return new CTBPostStMode; });

void CTBPostStMode::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_StMode); }

void CTBPostStMode::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_StMode, kFields_StMode); }

int CTBPostStMode::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 36, kFields_StMode, kStyles_StMode);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_StMode.GetTableName());
  m_pCore->GetSort()->AddSortInfo(1, 0);
  m_pCore->GetSort()->AddSortInfo(2, 0);
  m_pCore->GetSort()->AddSortInfo(6, 1);
  return 1;
}

void CTBPostStMode::MakeRecords() {
  CWaitCursor wait;
  m_aSteps.RemoveAll();
  FillKeyList(m_aRecordKeys);
}

// The reader fills every chosen mode's array in one call; 0 from it leaves
// no records (the arrays stay).
void CTBPostStMode::FillKeyList(CArray<UINT>& keys) {
  CTBPostStoryDS::FillKeyList(keys);
  const int M = GetCacheCount();
  if (M < 1) return;
  keys.SetSize(0);
  if (!m_Reader.GetMode(m_aSteps, const_cast<CArray<T_STOR_MOD>*>(GetCache(0)))) return;
  const int m = GetCache(0)->GetSize();
  keys.SetSize(m);
  for (int k = 0; k < m; ++k) keys[k] = (UINT)k;
}

void CTBPostStMode::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const T_STOR_MOD& r = m_CurRec;
  pTexts[0] = r.strMdulName;
  pTexts[1] = r.strStorName;
  SetReal(pTexts[2], r.dLevel);
  const double values[] = {r.dX, r.dY, r.dUX, r.dUY, r.dUZ, r.dRX, r.dRY, r.dRZ};
  for (int k = 0; k < 8; ++k) {
    CString& t = pTexts[k < 2 ? 3 + k : 4 + k];
    if (r.nValid && !CurrentMissing()) SetReal(t, values[k]);
    else t = "-";
  }
  const int e = CurrentEntry();
  SetInt(pTexts[5], e >= 0 && e < m_aSteps.GetSize() ? m_aSteps[e] : 0);
}
