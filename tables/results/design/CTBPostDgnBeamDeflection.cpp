#include "tables/results/design/CTBPostDgnBeamDeflection.h"

#include <cmath>

#include "CClassPLcom.h"
#include "CClassPMemb.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "framework/CTBPostStoryDS.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr int kRel_DgnBeamDeflection = T_RBEM_SERV::unit[0], kAbs_DgnBeamDeflection = T_RBEM_SERV::unit[1],
              kAllow_DgnBeamDeflection = T_RBEM_SERV::unit[2];
constexpr TBResultColumn kColumns_DgnBeamDeflection[] = {
    {"IDS_TB_POSTDISP_Memb", 1, 0, {1, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Level", 2, 1, {2, 2, 2, 60}},
    {"IDS_TB_POSTDISP_Length", 2, 1, {2, 2, 2, 60}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDGN_Absolute_Deflection", 2, kAbs_DgnBeamDeflection, {2, 2, 6, 70}, nullptr, nullptr, nullptr, 0, 1},
    {"IDS_TB_POSTDGN_Relative_Deflection", 2, kRel_DgnBeamDeflection, {2, 2, 6, 70}, nullptr, nullptr, nullptr, 0, 1},
    {"IDS_TB_POSTDGN_Relative_Deflection", 3, kRel_DgnBeamDeflection, {3, 0, 0, 100}, nullptr, nullptr, nullptr, 0, 0},
    {"IDS_TB_POSTDGN_Limite_Value", 3, kAllow_DgnBeamDeflection, {3, 0, 0, 100}, nullptr, nullptr, nullptr, 0, 0},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Load_Order", 3, 0, {3, 0, 0, 0}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
constexpr int N_DgnBeamDeflection = (int)std::size(kColumns_DgnBeamDeflection);

void PrefInfo_DgnBeamDeflection(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kColumns_DgnBeamDeflection, pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnBeamDeflection, s_reg_DgnBeamDeflection, PrefInfo_DgnBeamDeflection);
static CTBPostIndexRegistration s_index_DgnBeamDeflection({178}, [](int) -> CTBPostDS* {
  return new CTBPostDgnBeamDeflection;
});

CTBPostDgnBeamDeflection::CTBPostDgnBeamDeflection() : CTBPostDgnDeflectionDS(178, 10) {}

void CTBPostDgnBeamDeflection::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, kColumns_DgnBeamDeflection);
}

void CTBPostDgnBeamDeflection::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_DgnBeamDeflection, 10);
}

int CTBPostDgnBeamDeflection::UserDefinedInit() {
  const TBStoryStyleSpan spans[] = {
      {1, 1, TBStoryStyleSpan::NUMBER, 0},  {2, 2, TBStoryStyleSpan::TEXT},
      {3, 4, TBStoryStyleSpan::TEXT, 2},    {5, 5, TBStoryStyleSpan::TEXT},
      {6, 7, TBStoryStyleSpan::NUMBER, 4},  {8, 11, TBStoryStyleSpan::TEXT},
      {N_DgnBeamDeflection, N_DgnBeamDeflection, TBStoryStyleSpan::ORDER},
  };
  TBStoryFrame::ApplyStyles(m_pCore, 36, N_DgnBeamDeflection, spans);
  for (int f : {5, 11}) m_pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(f), CTBCore::GridColOf(f), 1);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_DgnBeamDeflection.GetTableName());
  for (int f : {N_DgnBeamDeflection, 1, 11}) m_pCore->GetSort()->AddSortInfo(f, 1);
  return 1;
}

bool CTBPostDgnBeamDeflection::Offered(UINT nMemb, int nType) const {
  return nType == 301 || (IsOwnType(nType) && m_pPMemb->GetMatlType(nMemb) != "SRC");
}

CTBPostDgnBeamDeflection::Governing CTBPostDgnBeamDeflection::Govern(const T_RBEM_D& r) {
  Governing g;
  g.dAbs = r.serv[0].dAbsDfl;
  g.dRel = r.serv[0].dRelDfl;
  g.dAllow = r.serv[0].dAllowDfl;
  g.dRatio = r.serv[0].Get_DefRatio(0);
  for (int k = 1; k < T_RBEM_D::kStations; ++k) {
    const T_RBEM_SERV& s = r.serv[k];
    if (std::fabs(s.dAbsDfl) > std::fabs(g.dAbs)) g.dAbs = s.dAbsDfl;
    if (std::fabs(s.dRelDfl) > std::fabs(g.dRel)) g.dRel = s.dRelDfl;
    if (std::fabs(s.dAllowDfl) - std::fabs(g.dAllow) >= 1e-10) g.dAllow = s.dAllowDfl;
    if (std::fabs(s.Get_DefRatio(0)) - std::fabs(g.dRatio) >= 1e-10) g.dRatio = s.Get_DefRatio(0);
  }
  return g;
}

int CTBPostDgnBeamDeflection::LoadResultRecord(int n) {
  const UINT nMemb = BeginLoad(n);
  m_concrete.Initialize();
  m_steel.Initialize();
  if (!nMemb) return 0;
  const T_PMEMB_D* pm = m_pPMemb ? m_pPMemb->Find(nMemb) : nullptr;
  if (!pm) return 0;
  if (!IsOwnType(pm->nType)) return 1;
  const CString matl = pm->strMatlType;
  if (matl == "C") {
    m_bConcrete = 1;
    if (m_pDgn && m_pDgn->ReadConcreteDesignResultBeam(nMemb, m_concrete, 0)) m_bNoResult = 0;
  } else if (matl == "S") {
    m_bConcrete = 0;
    if (m_pDgn && m_pDgn->ReadSteelDesignResult(nMemb, m_steel, 0)) m_bNoResult = 0;
  }
  return 1;
}

void CTBPostDgnBeamDeflection::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  if (m_nCurRec < 1 || m_nCurRec > GetResultRecordCount()) return;
  const UINT nMemb = m_aShown[m_nCurRec - 1];
  if (!LeadTexts(nMemb, pTexts)) return;
  const T_PMEMB_D* pm = m_pPMemb->Find(nMemb);
  SetReal(pTexts[3], pm->dLength);
  if (m_bNoResult) {
    for (int c = 4; c <= 8; ++c) pTexts[c] = "-";
  } else {
    const UINT H = m_bConcrete ? m_concrete.serv[0].nLcomKey : m_steel.nLcomKey;
    CClassPLcom lcom;
    T_PLCOM_D comb;
    if (lcom.ConnectToDB(m_pMDBCtrl->GetDBPost()) && lcom.Exist(H) && lcom.Get(H, comb)) {
      pTexts[4] = comb.strName;
      SetInt(pTexts[10], H);
    } else {
      pTexts[4] = pTexts[10] = "-";
    }
    Governing g;
    if (m_bConcrete) g = Govern(m_concrete);
    else g = {m_steel.Get_MaxAbsoluteDfl(), m_steel.Get_MaxRelativeDfl(), m_steel.dAllowDfl, 0};
    SetReal(pTexts[5], -1.0 * g.dAbs);
    SetReal(pTexts[6], -1.0 * g.dRel);
    double l1 = 0, L = 0;
    if (m_pDoc->GetPostCtrl()) m_pDoc->GetPostCtrl()->GetMembNetLength(nMemb, l1, L);
    pTexts[7] = RelativeFraction(L, g.dRel);
    pTexts[8] = AllowFraction(L, g.dAllow);
    const bool bFail = m_bConcrete ? ConcreteFails(g.dRatio) : SteelFails(g.dRel, g.dAllow);
    pTexts[9] = CMsgDll::LoadStr(bFail ? "IDS_TB_RESULTVIEW_NG" : "IDS_TB_POSTDISP_OK");
  }
  SetInt(pTexts[11], SeqOf(nMemb));
}
