#include "tables/results/nodes/CTBPostReac.h"

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_Reac[] = {
    {"IDS_TB_POSTDISP_Node", 1, 0, {1, 0, 0, 45}},
    {"IDS_TB_POSTDISP_Load", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_FX", 2, T_REAC_D::unit[0], {2, 2, 3, 60}},
    {"IDS_TB_POSTDISP_FY", 2, T_REAC_D::unit[1], {2, 2, 3, 60}},
    {"IDS_TB_POSTDISP_FZ", 2, T_REAC_D::unit[2], {2, 2, 3, 60}},
    {"IDS_TB_POSTDISP_MX", 2, T_REAC_D::unit[3], {2, 2, 3, 70}},
    {"IDS_TB_POSTDISP_MY", 2, T_REAC_D::unit[4], {2, 2, 3, 70}},
    {"IDS_TB_POSTDISP_MZ", 2, T_REAC_D::unit[5], {2, 2, 3, 70}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
};
constexpr int kNodeCol_Reac = 1, kLoadCol_Reac = 2, kFirstValueCol_Reac = 3, kLastValueCol_Reac = 8, kOrderCol_Reac = 9;

// A component counts only when it is a number other than exactly zero.
bool HasReaction_Reac(const T_REAC_D& r) {
  for (double v : {r.FX, r.FY, r.FZ, r.MX, r.MY, r.MZ})
    if (v != 0.0 && v == v) return true;
  return false;
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostReac, s_reg_Reac, TBResultColumns::PrefInfoOf<kColumns_Reac>);
static CTBPostIndexRegistration s_index_Reac({2}, [](int) -> CTBPostDS* { return new CTBPostReac; });

CTBPostReac::CTBPostReac() { m_nKind = 2; }

CTBPostReac::~CTBPostReac() {
  m_aPairs.RemoveAll();
  m_aAllNodes.RemoveAll();
}

int CTBPostReac::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  m_aAllNodes.RemoveAll();
  m_aPairs.RemoveAll();
  return 1;
}

void CTBPostReac::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_Reac); }

void CTBPostReac::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_Reac, kLastValueCol_Reac); }

void CTBPostReac::MakeRecords() {
  m_cases.Clear();
  FillKeyList(m_aRecordKeys);
  m_aAllNodes.Copy(m_aRecordKeys);
  FilterReactionNodes();
}

void CTBPostReac::ActiveMakeCustom(TB_ACTIVE_PARAM* p) {
  if (!p->showObjects && !p->showLoadCases) return;
  if (p->showObjects) m_aAllNodes.Copy(p->objects.chosenKeys);
  m_aRecordKeys.Copy(m_aAllNodes);
  FilterReactionNodes();
}

int CTBPostReac::ReadReaction(UINT nNode, int i, T_REAC_D& rec) {
  rec = T_REAC_D();
  CPostCtrl* pPost = m_cases.Select(*this, i);
  if (!pPost) return 0;
  return ReadImageOfValueType(m_aValueTypes[i], rec, [&](T_REAC_D* p1, T_REAC_D* p2, T_REAC_D* p3) {
    return pPost->GetReac(nNode, p1, p2, p3, 0);
  });
}

void CTBPostReac::FilterReactionNodes() {
  m_aPairs.RemoveAll();
  const int L = (int)m_aLoadKeys.GetSize();
  for (int k = (int)m_aRecordKeys.GetSize() - 1; k >= 0; --k) {
    const UINT nNode = m_aRecordKeys[k];
    bool bKept = false;
    for (int i = 0; i < L; ++i) {
      T_REAC_D r;
      ReadReaction(nNode, i, r);
      if (HasReaction_Reac(r)) {
        T_UINT3 pair;
        pair.n[0] = nNode;
        pair.n[1] = (UINT)i;
        m_aPairs.Add(pair);
        bKept = true;
      }
    }
    if (!bKept) m_aRecordKeys.RemoveAt(k);
  }
}

int CTBPostReac::UserDefinedInit() {
  InitNodeCaseTable({1, kOrderCol_Reac, kNodeCol_Reac, kLoadCol_Reac, kFirstValueCol_Reac, kLastValueCol_Reac},
                    kOrderCol_Reac, s_reg_Reac.GetTableName());
  return 1;
}

int CTBPostReac::GetResultRecordCount() { return (int)m_aPairs.GetSize(); }

int CTBPostReac::LoadResultRecord(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  m_nCurRec = n;
  const T_UINT3& pair = m_aPairs[n - 1];
  ReadReaction(pair.n[0], (int)pair.n[1], m_Reac);
  return 1;
}

void CTBPostReac::GetRecordTexts(CString* pTexts) {
  if (m_nCurRec < 1 || m_nCurRec > GetResultRecordCount()) return;
  const T_UINT3& pair = m_aPairs[m_nCurRec - 1];
  const int i = (int)pair.n[1];
  if (i >= m_aLoadKeys.GetSize()) return;
  const TBLoadCaseCache::Entry& e = m_cases.Of(*this, i);
  using namespace TBResultColumns;
  SetInt(pTexts[0], (int)pair.n[0]);
  pTexts[1] = e.strName;
  const double v[6] = {m_Reac.FX, m_Reac.FY, m_Reac.FZ, m_Reac.MX, m_Reac.MY, m_Reac.MZ};
  for (int k = 0; k < 6; ++k) SetReal(pTexts[2 + k], v[k]);
  SetInt(pTexts[8], MakeResultKey((int)e.nKey, (int)e.nType, e.nValueType));
}

void CTBPostReac::AfterSetRecCount() { m_block.SetPostRows(m_pCore, (int)m_aLoadKeys.GetSize() + 2); }

void CTBPostReac::AfterRedrawTable() {
  CTBPostSumBlock::Writer w(m_block, m_pCore);
  if (!w) return;
  const int L = (int)m_aLoadKeys.GetSize();
  w.SetTextColor(0, L + 1, RGB(0, 0, 255));
  w.Title(0, "IDS_TB_POSTDISP_SUMMATION_OF_REACTION_FORCES_PRINTO");
  w.SetRowHeight(1, 32);
  w.HeaderTitles(1, 1, 1, kLoadCol_Reac, 5);
  for (int j = 0; j < L; ++j) {
    T_REAC_D sum;
    ReadReaction(0, j, sum);  // node 0: the sum over every support
    w.Text(2 + j, 1, m_cases.Of(*this, j).strName);
    w.Number(2 + j, 2, sum.FX);
    w.Number(2 + j, 3, sum.FY);
    w.Number(2 + j, 4, sum.FZ);
  }
}
