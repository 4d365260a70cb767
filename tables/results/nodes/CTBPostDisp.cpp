#include "tables/results/nodes/CTBPostDisp.h"

#include <algorithm>
#include <cmath>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "TBRecordPass.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_Disp[] = {
    {"IDS_TB_POSTDISP_Node", 1, 0, {1, 0, 0, 45}},
    {"IDS_TB_POSTDISP_Load", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_DX", 2, T_DISP_D::unit[0], {2, 2, 5, 60}},
    {"IDS_TB_POSTDISP_DY", 2, T_DISP_D::unit[1], {2, 2, 5, 60}},
    {"IDS_TB_POSTDISP_DZ", 2, T_DISP_D::unit[2], {2, 2, 5, 60}},
    {"IDS_TB_POSTDISP_RX", 2, T_DISP_D::unit[3], {2, 2, 5, 60}},
    {"IDS_TB_POSTDISP_RY", 2, T_DISP_D::unit[4], {2, 2, 5, 60}},
    {"IDS_TB_POSTDISP_RZ", 2, T_DISP_D::unit[5], {2, 2, 5, 60}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
};
constexpr int kNodeCol_Disp = 1, kLoadCol_Disp = 2, kFirstValueCol_Disp = 3, kLastValueCol_Disp = 8, kOrderCol_Disp = 9;

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDisp, s_reg_Disp, TBResultColumns::PrefInfoOf<kColumns_Disp>);
// Result-table index 0 (the test worksheet) and 1 (displacements).
static CTBPostIndexRegistration s_index_Disp({0, 1}, [](int) -> CTBPostDS* { return new CTBPostDisp; });

CTBPostDisp::CTBPostDisp() { m_nKind = 1; }

int CTBPostDisp::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  return 1;
}

void CTBPostDisp::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_Disp); }

void CTBPostDisp::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_Disp, kLastValueCol_Disp); }

void CTBPostDisp::MakeRecords() {
  m_cases.Clear();
  m_nHeldPass = 0;  // the chosen load cases may have changed
  FillKeyList(m_aRecordKeys);
}

int CTBPostDisp::UserDefinedInit() {
  InitNodeCaseTable({1, kOrderCol_Disp, kNodeCol_Disp, kLoadCol_Disp, kFirstValueCol_Disp, kLastValueCol_Disp},
                    kOrderCol_Disp, s_reg_Disp.GetTableName());
  return 1;
}

int CTBPostDisp::GetResultRecordCount() { return (int)(m_aRecordKeys.GetSize() * m_aLoadKeys.GetSize()); }

int CTBPostDisp::LoadResultRecord(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  const int L = (int)m_aLoadKeys.GetSize();
  const int i = (n - 1) % L;
  m_nCurRec = n;
  m_Disp = T_DISP_D();
  if (const unsigned nPass = TBRecordPass::CurrentFor(this)) {
    if (nPass != m_nHeldPass || m_held.size() != (size_t)L) {
      m_held.assign((size_t)L, HeldCase());
      m_nHeldPass = nPass;
    }
    HeldCase& h = m_held[(size_t)i];
    if (!h.bAsked) {
      h.bAsked = true;
      if (!m_cases.GetLoneRows(*this, i, DBPQ_DISP, h.rows)) h.rows.pRows = nullptr;
    }
    // Whatever the value type, a lone case's read fills every image alike;
    // a node without a row there is read through the controller.
    if (h.rows.pRows) {
      const size_t r = h.rows.pRows->IndexOf(m_aRecordKeys[(n - 1) / L]);
      if (r != DBPostRows::npos) {
        m_Disp = {h.rows.Value(r, 0), h.rows.Value(r, 1), h.rows.Value(r, 2),
                  h.rows.Value(r, 3), h.rows.Value(r, 4), h.rows.Value(r, 5)};
        return 1;
      }
    }
  }
  if (CPostCtrl* pPost = m_cases.Select(*this, i)) {
    const UINT nNode = m_aRecordKeys[(n - 1) / L];
    ReadImageOfValueType(m_aValueTypes[i], m_Disp, [&](T_DISP_D* p1, T_DISP_D* p2, T_DISP_D* p3) {
      return pPost->GetDisp(nNode, p1, p2, p3, 0);
    });
  }
  return 1;
}

void CTBPostDisp::GetRecordTexts(CString* pTexts) { WriteTexts(pTexts, nullptr); }

void CTBPostDisp::GetRecordTextsBesideNumbers(CString* pTexts, const std::vector<char>& bNumber) {
  WriteTexts(pTexts, &bNumber);
}

void CTBPostDisp::WriteTexts(CString* pTexts, const std::vector<char>* pNumber) {
  const int L = (int)m_aLoadKeys.GetSize();
  if (m_nCurRec < 1 || L == 0) return;
  const int i = (m_nCurRec - 1) % L;
  const TBLoadCaseCache::Entry& e = m_cases.Of(*this, i);
  using namespace TBResultColumns;
  auto wanted = [&](int nField) { return !pNumber || (size_t)nField > pNumber->size() || !(*pNumber)[nField - 1]; };
  if (wanted(kNodeCol_Disp)) SetInt(pTexts[0], (int)m_aRecordKeys[(m_nCurRec - 1) / L]);
  pTexts[1] = e.strName;
  const double v[6] = {m_Disp.DX, m_Disp.DY, m_Disp.DZ, m_Disp.RX, m_Disp.RY, m_Disp.RZ};
  for (int k = 0; k < 6; ++k)
    if (wanted(kFirstValueCol_Disp + k)) SetReal(pTexts[2 + k], v[k]);
  if (wanted(kOrderCol_Disp)) SetInt(pTexts[8], MakeResultKey((int)e.nKey, (int)e.nType, e.nValueType));
}

BOOL CTBPostDisp::GetRecordNumber(int nField, double& d) {
  const int L = (int)m_aLoadKeys.GetSize();
  if (m_nCurRec < 1 || L == 0) return FALSE;
  if (nField == kNodeCol_Disp) {
    d = (int)m_aRecordKeys[(m_nCurRec - 1) / L];
    return TRUE;
  }
  if (nField == kOrderCol_Disp) {
    const TBLoadCaseCache::Entry& e = m_cases.Of(*this, (m_nCurRec - 1) % L);
    d = (double)MakeResultKey((int)e.nKey, (int)e.nType, e.nValueType);
    return TRUE;
  }
  if (nField < kFirstValueCol_Disp || nField > kLastValueCol_Disp) return FALSE;
  const double v[6] = {m_Disp.DX, m_Disp.DY, m_Disp.DZ, m_Disp.RX, m_Disp.RY, m_Disp.RZ};
  d = v[nField - kFirstValueCol_Disp];
  return std::isfinite(d) ? TRUE : FALSE;
}

void CTBPostDisp::GetRecordNumbers(double* pNumbers, const std::vector<char>& bNumeric, std::vector<char>& bNumber) {
  std::fill(bNumber.begin(), bNumber.end(), 0);
  const int L = (int)m_aLoadKeys.GetSize();
  if (m_nCurRec < 1 || L == 0) return;
  auto give = [&](int nField, double d) {
    const size_t k = (size_t)nField - 1;
    if (k >= bNumeric.size() || !bNumeric[k]) return;
    pNumbers[k] = d;
    bNumber[k] = 1;
  };
  give(kNodeCol_Disp, (int)m_aRecordKeys[(m_nCurRec - 1) / L]);
  if (kOrderCol_Disp <= (int)bNumeric.size() && bNumeric[kOrderCol_Disp - 1]) {
    const TBLoadCaseCache::Entry& e = m_cases.Of(*this, (m_nCurRec - 1) % L);
    give(kOrderCol_Disp, (double)MakeResultKey((int)e.nKey, (int)e.nType, e.nValueType));
  }
  const double v[6] = {m_Disp.DX, m_Disp.DY, m_Disp.DZ, m_Disp.RX, m_Disp.RY, m_Disp.RZ};
  for (int k = 0; k < 6; ++k)
    if (std::isfinite(v[k])) give(kFirstValueCol_Disp + k, v[k]);
}
