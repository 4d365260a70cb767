#include "tables/results/pushover/CTBPostPSOVReac.h"

#include "CClassPPolc.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

constexpr const char* kComps_PSOVReac[6] = {"IDS_TB_POSTDISP_FX", "IDS_TB_POSTDISP_FY", "IDS_TB_POSTDISP_FZ",
                                            "IDS_TB_POSTDISP_MX", "IDS_TB_POSTDISP_MY", "IDS_TB_POSTDISP_MZ"};
constexpr TBPSOVNodeColumns kColumns_PSOVReac = PSOVNodeColumns(kComps_PSOVReac, T_REAC_D::unit, 3);

constexpr TBPSOVNodeDesc kDesc_PSOVReac{99, kColumns_PSOVReac, "IDS_TB_THNL_Force", true,
                                        PSOVReadNode<T_REAC_D, &CPostCtrl::GetReacWithStep>};

void PrefItems_PSOVReac(CArray<STBPrefItem>* pItems) { TBResultColumns::AppendPrefItems(kColumns_PSOVReac, pItems); }

// Header columns of the block's heading: the load, then the (value, step)
// pairs of FX, FY and FZ.
constexpr int kLoadCol_PSOVReac = 2, kFirstValueCol_PSOVReac = 3, kSumComps_PSOVReac = 3;
// No value type: the load name without a label.
constexpr int kNoValueType_PSOVReac = 65535;

}  // namespace

TB_RESULT_REGISTRATION(CTBPostPSOVReac, s_reg_PSOVReac, PrefItems_PSOVReac);
static CTBPostIndexRegistration s_index_PSOVReac({99}, [](int) -> CTBPostDS* { return new CTBPostPSOVReac; });

CTBPostPSOVReac::CTBPostPSOVReac() : CTBPostPSOVNodeDS(kDesc_PSOVReac) {}

CString CTBPostPSOVReac::RegisteredName() const { return s_reg_PSOVReac.GetTableName(); }

std::vector<CTBPostPSOVReac::SumRow> CTBPostPSOVReac::SumBlockRows() const {
  std::vector<SumRow> rows;
  CClassPPolc polc;
  const bool bPolc = m_pMDBCtrl && polc.ConnectToDB(m_pMDBCtrl->GetDBPost());
  for (int j = 0; j < m_aLoadKeys.GetSize(); ++j) {
    // Each case from an initialised record: one that cannot be read is
    // such a record, never the case's before it.
    T_PPOLC_D rec;
    if (!bPolc || !polc.Get(m_aLoadKeys[j], rec)) rec.Initialize();
    if (rec.nSetting) {
      rows.push_back({j, 0, true, rec.nStepFactor});
      continue;
    }
    for (int k = 0; k < m_aSteps.GetSize(); ++k) rows.push_back({j, m_aSteps[k], false, rec.nStepFactor});
  }
  return rows;
}

void CTBPostPSOVReac::AfterSetRecCount() {
  m_block.SetPostRows(m_pCore, kHeadRows + (int)SumBlockRows().size());
}

void CTBPostPSOVReac::AfterRedrawTable() {
  CTBPostSumBlock::Writer w(m_block, m_pCore);
  if (!w) return;
  const std::vector<SumRow> rows = SumBlockRows();
  w.SetTextColor(0, kHeadRows - 1 + (int)rows.size(), RGB(0, 0, 255));
  w.Title(0, "IDS_TB_POSTDISP_SUMMATION_OF_REACTION_FORCES_PRINTO");
  w.SetRowHeight(1, 19);
  w.SetRowHeight(2, 36);
  w.PairHeading(1, kLoadCol_PSOVReac - 1, kLoadCol_PSOVReac, kFirstValueCol_PSOVReac, kSumComps_PSOVReac);
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  if (!pPost) return;
  const int M = pPost->GetMaxStep_PO();
  const CString labels[3] = {CMsgDll::LoadStr("IDS_TB_max_"), CMsgDll::LoadStr("IDS_TB_min_"),
                             CMsgDll::LoadStr("IDS_TB_abs_max_")};
  const CString kNone;
  T_PLCOM_D comb;
  CString strName;
  int nCase = -1, u = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const SumRow& row = rows[i];
    const int r = kHeadRows + (int)i, j = row.nCase;
    const UINT nKey = m_aLoadKeys[j], nType = m_aLoadTypes[j];
    if (j != nCase) {
      nCase = j;
      MakePostLoadComb(m_pDoc, nType, nKey, comb);
      strName = GetLoadCaseDisplayName(comb, nType, kNoValueType_PSOVReac);
      pPost->SelectLoadComb(comb, 0, 0);
      u = pPost->GetCaseStep_PO(nKey);
    }
    double value[6] = {}, step[6] = {};
    if (row.bShared) {
      // The case's sums without steps, from the image its value type names.
      pPost->m_nStepRead = 0;
      T_REAC_D img[3];
      pPost->GetReac(0, &img[0], &img[1], &img[2], 0);
      T_REAC_D& v = img[TBThisResults::ImageOf(m_aValueTypes[j])];
      w.Text(r, kLoadCol_PSOVReac - 1, strName);
      for (int k = 0; k < kSumComps_PSOVReac; ++k) {
        w.Number(r, kFirstValueCol_PSOVReac - 1 + 2 * k, TBThisResults::Comp(v, k));
        w.Number(r, kFirstValueCol_PSOVReac + 2 * k, 0);
      }
      continue;
    }
    const int s = row.nStep;
    const CString* pLabel = &kNone;
    int nFactor = row.nFactor;
    if (s >= M + 1 && s <= M + 3) {
      // Envelope steps show as read.
      pLabel = &labels[s - M - 1];
      nFactor = 1;
    } else if (s > u) {
      w.HideRow(r);
      continue;
    }
    pPost->m_nStep = s;
    pPost->m_nStepRead = 1;
    PSOVReadNode<T_REAC_D, &CPostCtrl::GetReacWithStep>(pPost, 0, SlotOf(s, M), value, step);
    w.Text(r, kLoadCol_PSOVReac - 1, strName);
    for (int k = 0; k < kSumComps_PSOVReac; ++k) {
      w.Number(r, kFirstValueCol_PSOVReac - 1 + 2 * k, value[k]);
      CString text;
      StepLabel(text, *pLabel, step[k], nFactor);
      w.Text(r, kFirstValueCol_PSOVReac + 2 * k, text);
    }
  }
}
