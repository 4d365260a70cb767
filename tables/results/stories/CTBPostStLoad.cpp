#include "tables/results/stories/CTBPostStLoad.h"

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "framework/CTBPostStoryDS.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"
#include "zyn_post.h"

namespace {

constexpr TBResultColumn kColumns_StLoad[] = {
    {"IDS_TB_POSTDISP_Load", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_LOAD_X", 2, DBU_FORCE, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_LOAD_Y", 2, DBU_FORCE, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_LOAD_Z", 2, DBU_FORCE, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 50}},
};
constexpr int kFields_StLoad = 7, kStyled_StLoad = 6, kLoadField_StLoad = 1, kSeqField_StLoad = 7;

constexpr TBHeaderTitle kTitles_StLoad[] = {
    {1, 1, "IDS_TB_POSTDISP_Load", 0},
    {1, 2, "IDS_TB_POSTDISP_Module", 0},
    {1, 3, "IDS_TB_POSTDISP_Story", 0},
    {1, 4, "IDS_TB_POSTDISP_LOAD_SUM", 0},
    {2, 4, "IDS_TB_POSTDISP_LOAD_X", DBU_FORCE},
    {2, 5, "IDS_TB_POSTDISP_LOAD_Y", DBU_FORCE},
    {2, 6, "IDS_TB_POSTDISP_LOAD_Z", DBU_FORCE},
    {1, 7, "IDS_TB_POSTDISP_Seq_Num", 0},
};
constexpr TBHeaderGroup kGroups_StLoad[] = {{1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 2, 3}, {1, 4, 1, 6}, {1, 7, 2, 7}};
constexpr TBStoryStyleSpan kStyles_StLoad[] = {
    {1, 3, TBStoryStyleSpan::TEXT},
    {4, 6, TBStoryStyleSpan::EXPONENT, 3},
    {7, 7, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStLoad, s_reg_StLoad, TBResultColumns::PrefInfoOf<kColumns_StLoad>);
static CTBPostIndexRegistration s_index_StLoad({61}, [](int) -> CTBPostDS* { return new CTBPostStLoad; });

// The caches of an earlier fill are freed, not just forgotten.
int CTBPostStLoad::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  FreeCaches();
  return 1;
}

void CTBPostStLoad::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, 2, kFields_StLoad, kTitles_StLoad, kGroups_StLoad);
}

void CTBPostStLoad::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_StLoad, kStyled_StLoad); }

int CTBPostStLoad::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 36, kFields_StLoad, kStyles_StLoad, 2);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_StLoad.GetTableName());
  m_pCore->GetSort()->AddSortInfo(kLoadField_StLoad, 1);
  m_pCore->GetSort()->AddSortInfo(kSeqField_StLoad, 1);
  return 1;
}

int CTBPostStLoad::LoadResultRecord(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  m_nCurRec = n;
  const int L = m_aLoadKeys.GetSize();
  const int i = (n - 1) % L;
  const int nPos = (int)m_aRecordKeys[(n - 1) / L];
  const CArray<T_TSLD_D>* pCase = GetCache(i);
  m_bCurMissing = !pCase || nPos >= pCase->GetSize();
  if (!m_bCurMissing) {
    m_CurRec = (*pCase)[nPos];
  } else {
    // The story as the first case lists it, without values.
    m_CurRec = T_TSLD_D();
    if (const CArray<T_TSLD_D>* pFirst = GetCache(0); pFirst && nPos < pFirst->GetSize()) {
      m_CurRec.nSeq = (*pFirst)[nPos].nSeq;
      m_CurRec.strMdulName = (*pFirst)[nPos].strMdulName;
      m_CurRec.strStorName = (*pFirst)[nPos].strStorName;
    }
  }
  return 1;
}

CString CTBPostStLoad::CaseText(int i) const {
  T_PLCOM_D comb;
  comb.Initialize();
  MakePostLoadComb(m_pDoc, m_aLoadTypes[i], m_aLoadKeys[i], comb);
  return GetLoadCaseDisplayName(comb, m_aLoadTypes[i], m_aValueTypes[i]);
}

void CTBPostStLoad::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int L = m_aLoadKeys.GetSize();
  if (L < 1 || m_nCurRec < 1) return;
  const T_TSLD_D& r = m_CurRec;
  pTexts[0] = CaseText((m_nCurRec - 1) % L);
  pTexts[1] = r.strMdulName;
  pTexts[2] = r.strStorName;
  if (m_bCurMissing) {
    for (int k = 3; k < 6; ++k) pTexts[k] = "-";
  } else {
    SetReal(pTexts[3], r.dLoadX);
    SetReal(pTexts[4], r.dLoadY);
    SetReal(pTexts[5], r.dLoadZ);
  }
  pTexts[6].Format("%ld", (long)r.nSeq);
}

void CTBPostStLoad::AfterSetRecCount() { m_block.SetPostRows(m_pCore, m_aLoadKeys.GetSize() + 2); }

void CTBPostStLoad::AfterRedrawTable() {
  CTBPostSumBlock::Writer w(m_block, m_pCore);
  if (!w) return;
  const int L = m_aLoadKeys.GetSize();
  w.SetTextColor(0, L + 1, RGB(0, 0, 255));
  w.Title(0, "IDS_TB_POSTDISP_SUMMATION_OF_STORY_LOAD_PRINTOUT");
  w.SetRowHeight(1, 32);
  w.HeaderTitles(1, 3, 2, 4, 6);
  for (int i = 0; i < L; ++i) {
    double sum[3] = {0, 0, 0};
    if (const CArray<T_TSLD_D>* pCase = GetCache(i))
      for (int k = 0; k < pCase->GetSize(); ++k) {
        sum[0] += (*pCase)[k].dLoadX;
        sum[1] += (*pCase)[k].dLoadY;
        sum[2] += (*pCase)[k].dLoadZ;
      }
    w.Text(2 + i, 0, CaseText(i));
    for (int d = 0; d < 3; ++d) w.Number(2 + i, 3 + d, sum[d]);
  }
}

void CTBPostStLoad::UpdateUnit() {
  CWaitCursor wait;
  m_aRecordKeys.RemoveAll();
  FillKeyList(m_aRecordKeys);
}

void CTBPostStLoad::FillKeyList(CArray<UINT>& keys) {
  keys.RemoveAll();
  FreeCaches();
  const int L = m_aLoadKeys.GetSize();
  if (L < 1) return;
  m_pCaches = std::make_unique<CArray<T_TSLD_D>[]>((size_t)L);
  m_nCaches = L;
  T_PLCOM_D comb;
  comb.Initialize();
  CStoryLoad stories;
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CMDBCtrl* mdb = pDoc ? pDoc->GetMDBCtrl() : nullptr;
  CDataBase* db = mdb ? mdb->GetDBPost() : nullptr;
  if (!db) return;
  stories.MakeStoryLoad(db);
  for (int i = 0; i < L; ++i) {
    MakePostLoadComb(m_pDoc, m_aLoadTypes[i], m_aLoadKeys[i], comb);
    m_Reader.GetSLD(m_aLoadKeys[i], comb, m_pCaches[(size_t)i], stories);
  }
  const int n = m_pCaches[0].GetSize();
  keys.SetSize(n);
  for (int k = 0; k < n; ++k) keys[k] = (UINT)k;
  keys.FreeExtra();
}

void CTBPostStLoad::ActiveMakeCustom(TB_ACTIVE_PARAM*) {
  CWaitCursor wait;
  m_aRecordKeys.RemoveAll();
  FillKeyList(m_aRecordKeys);
}
