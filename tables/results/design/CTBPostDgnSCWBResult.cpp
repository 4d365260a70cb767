#include "tables/results/design/CTBPostDgnSCWBResult.h"

#include <cstdlib>

#include "CClassPLcom.h"
#include "CClassPNode.h"
#include "CClassPStor.h"
#include "CClassScct.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CPostCtrl4ScwbRatio.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "framework/CTBPostStoryDS.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"
#include "tables/results/design/CTBPostDgnMaxDS.h"

namespace {

constexpr STBPrefItem kValue_DgnSCWBResult{2, 2, 2, 80};
// The level and the strengths carry the units their titles show, so that a
// unit change converts them with the titles.
constexpr TBResultColumn kColumns_DgnSCWBResult[] = {
    {"IDS_TB_POSTDISP_Node", 1, 0, {1, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Level", 3, DBU_LENGTH, {3, 0, 0, 60}},
    {"IDS_TB_POSTDGN_SCWB_RESULT_COLM_LOCAL_AXIS", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Load", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDGN_SCWB_RESULT_COLM_STRENGTH", 2, DBU_MOMENT, kValue_DgnSCWBResult},
    {"IDS_TB_POSTDGN_SCWB_RESULT_BEAM_STRENGTH", 2, DBU_MOMENT, kValue_DgnSCWBResult},
    {"IDS_TB_POSTDGN_SCWB_RESULT_RATIO", 2, 0, kValue_DgnSCWBResult},
    {"IDS_TB_POSTDGN_SCWB_RESULT_BEAM_STRENGTH", 2, DBU_MOMENT, kValue_DgnSCWBResult},
    {"IDS_TB_POSTDGN_SCWB_RESULT_RATIO", 2, 0, kValue_DgnSCWBResult},
    {"IDS_TB_POSTDGN_SCWB_RESULT_MIN_RATIO", 2, 0, kValue_DgnSCWBResult},
    {"IDS_TB_POSTDGN_SCWB_RESULT_ALLOW_RATIO", 2, 0, kValue_DgnSCWBResult},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 0, 0, 50}},
};
const TBHeaderTitle kTitles_DgnSCWBResult[] = {
    {1, 1, "IDS_TB_POSTDISP_Node", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDISP_Level", DBU_LENGTH},
    {1, 4, "IDS_TB_POSTDGN_SCWB_RESULT_COLM_LOCAL_AXIS", 0},
    {1, 5, "IDS_TB_POSTDISP_Load", 0},
    {1, 6, "IDS_TB_POSTDGN_SCWB_RESULT_COLM_STRENGTH", DBU_MOMENT},
    {1, 7, "IDS_TB_POSTDGN_SCWB_RESULT_CW", 0},
    {2, 7, "IDS_TB_POSTDGN_SCWB_RESULT_BEAM_STRENGTH", DBU_MOMENT},
    {2, 8, "IDS_TB_POSTDGN_SCWB_RESULT_RATIO", 0},
    {1, 9, "IDS_TB_POSTDGN_SCWB_RESULT_CCW", 0},
    {2, 9, "IDS_TB_POSTDGN_SCWB_RESULT_BEAM_STRENGTH", DBU_MOMENT},
    {2, 10, "IDS_TB_POSTDGN_SCWB_RESULT_RATIO", 0},
    {1, 11, "IDS_TB_POSTDGN_SCWB_RESULT_MIN_RATIO", 0},
    {1, 12, "IDS_TB_POSTDGN_SCWB_RESULT_ALLOW_RATIO", 0},
    {1, 13, "IDS_TB_POSTDISP_Remark", 0},
    {1, 14, "IDS_TB_POSTDISP_Seq_Num", 0},
};
constexpr TBHeaderGroup kGroups_DgnSCWBResult[] = {{1, 1, 2, 1},   {1, 2, 2, 2},   {1, 3, 2, 3},   {1, 4, 2, 4},
                                                   {1, 5, 2, 5},   {1, 6, 2, 6},   {1, 7, 1, 8},   {1, 9, 1, 10},
                                                   {1, 11, 2, 11}, {1, 12, 2, 12}, {1, 13, 2, 13}, {1, 14, 2, 14}};
constexpr int kFields_DgnSCWBResult = 14;

void PrefInfo_DgnSCWBResult(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kColumns_DgnSCWBResult, pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnSCWBResult, s_reg_DgnSCWBResult, PrefInfo_DgnSCWBResult);
static CTBPostIndexRegistration s_index_DgnSCWBResult({187},
                                                      [](int) -> CTBPostDS* { return new CTBPostDgnSCWBResult; });

CTBPostDgnSCWBResult::CTBPostDgnSCWBResult() {
  m_nKind = 187;
  m_nKeyType = 1;
  m_bLoadCaseList = 0;
  m_bStepList = 0;
}

int CTBPostDgnSCWBResult::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  CDataBase* pPost = m_pMDBCtrl ? m_pMDBCtrl->GetDBPost() : nullptr;
  m_pPNode = pPost ? pPost->Get<CClassPNode>() : nullptr;
  m_pPStor = pPost ? pPost->Get<CClassPStor>() : nullptr;
  m_pPLcom = pPost ? pPost->Get<CClassPLcom>() : nullptr;
  m_pScwb = m_pDoc && m_pDoc->GetPostCtrl() ? m_pDoc->GetPostCtrl()->GetScwbCtrl() : nullptr;
  return 1;
}

void CTBPostDgnSCWBResult::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, 2, kFields_DgnSCWBResult, kTitles_DgnSCWBResult, kGroups_DgnSCWBResult);
}

void CTBPostDgnSCWBResult::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_DgnSCWBResult, kFields_DgnSCWBResult - 1);
}

int CTBPostDgnSCWBResult::UserDefinedInit() {
  const TBStoryStyleSpan spans[] = {
      {1, 1, TBStoryStyleSpan::NUMBER, 0},  {2, 5, TBStoryStyleSpan::TEXT},
      {6, 12, TBStoryStyleSpan::NUMBER, 2}, {13, 13, TBStoryStyleSpan::TEXT},
      {14, 14, TBStoryStyleSpan::ORDER},
  };
  // Header rows after the first 54 high; the first keeps the grid's.
  TBStoryFrame::ApplyStyles(m_pCore, 54, kFields_DgnSCWBResult, spans, 2);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_DgnSCWBResult.GetTableName());
  m_pCore->GetSort()->AddSortInfo(kFields_DgnSCWBResult, 1);
  m_pCore->GetSort()->AddSortInfo(1, 1);
  return 1;
}

bool CTBPostDgnSCWBResult::HasResult(UINT nNode) { return m_pScwb && m_pScwb->IsExistScwbResult(nNode); }

void CTBPostDgnSCWBResult::FillKeyList(CArray<UINT>& keys) {
  keys.RemoveAll();
  if (!m_bDlgOpened || !m_pScwb) return;
  m_pScwb->GetPNodeKeyListSwcb(keys);
  auto& v = keys.vec();
  std::erase_if(v, [&](UINT k) { return !HasResult(k); });
}

void CTBPostDgnSCWBResult::GetRecordKeys(CArray<UINT>& keys) {
  if (m_bKeyListBuilt) {
    keys.Copy(m_aRecordKeys);
    return;
  }
  keys.RemoveAll();
  if (m_pScwb) m_pScwb->GetPNodeKeyListSwcb(keys);
  for (int i = keys.GetSize() - 1; i >= 0; --i)
    if (!HasResult(keys[i])) keys.RemoveAt(i);
  m_aRecordKeys.Copy(keys);
  m_bKeyListBuilt = 1;
}

void CTBPostDgnSCWBResult::ActiveMakeCustom(TB_ACTIVE_PARAM*) {
  m_aShown.RemoveAll();
  for (int i = 0; i < m_aRecordKeys.GetSize(); ++i) {
    const UINT k = m_aRecordKeys[i];
    if (m_pPNode && m_pPNode->Find(k) && HasResult(k)) m_aShown.Add(k);
  }
}

int CTBPostDgnSCWBResult::LoadResultRecord(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  m_nCurRec = n;
  m_rec.Initialize();
  return m_pScwb && m_pScwb->ReadScwbRatioCon(m_aShown[(n - 1) / 2], m_rec) ? 1 : 0;
}

void CTBPostDgnSCWBResult::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  if (m_nCurRec < 1 || m_nCurRec > GetResultRecordCount() || !m_pPNode) return;
  const UINT nNode = m_aShown[(m_nCurRec - 1) / 2];
  const T_PNODE_D* pn = m_pPNode->Find(nNode);
  if (!pn) return;
  const bool bY = m_nCurRec % 2 == 1;
  const T_RCBC_BASE& base = bY ? m_rec.y : m_rec.z;
  SetInt(pTexts[0], nNode);
  double dLevel = 0;
  if (m_pPStor) {
    pTexts[1] = m_pPStor->GetNameWithModule(pn->nStorK);
    if (!m_pPStor->GetStorTopLevel(pn->nStorK, dLevel)) dLevel = 0;
  }
  SetReal(pTexts[2], dLevel);
  pTexts[3] = CMsgDll::LoadStr(bY ? "IDS_TB_POSTDGN_SCWB_RESULT_LOCAL_AXIS_Y" : "IDS_TB_POSTDGN_SCWB_RESULT_LOCAL_AXIS_Z");
  T_PLCOM_D comb;
  if (!m_pPLcom || !m_pPLcom->Get(base.nLcom, comb)) return;
  pTexts[4] = comb.strName;
  SetReal(pTexts[5], base.dColm);
  SetReal(pTexts[6], base.dBeamCW);
  SetReal(pTexts[7], base.dRatioCW);
  SetReal(pTexts[8], base.dBeamCCW);
  SetReal(pTexts[9], base.dRatioCCW);
  SetReal(pTexts[10], base.dRatioCW < base.dRatioCCW ? base.dRatioCW : base.dRatioCCW);
  SetReal(pTexts[11], m_rec.dEta);
  switch (base.nStatus) {
    case 0: pTexts[12] = "-"; break;
    case 1: pTexts[12] = CMsgDll::LoadStr("IDS_TB_POSTDISP_OK"); break;
    case 2: pTexts[12] = CMsgDll::LoadStr("IDS_TB_POSTDISP_NG"); break;
    default: pTexts[12] = CString(); break;
  }
  SetInt(pTexts[13], m_nCurRec);
}

BOOL CTBPostDgnSCWBResult::GetRecordNumber(int nField, double& d) {
  if (m_nCurRec < 1 || m_nCurRec > GetResultRecordCount()) return FALSE;
  if (nField == 1) {
    d = m_aShown[(m_nCurRec - 1) / 2];
    return TRUE;
  }
  if (nField == kFields_DgnSCWBResult) {
    d = m_nCurRec;
    return TRUE;
  }
  return FALSE;
}

void CTBPostDgnSCWBResult::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  if (!m_pCore) return;
  const int nField = m_pCore->GetRecCtrl()->GetFldID(nRow, nCol);
  if (nField < 4 || nField > 13) return;
  const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
  const std::vector<CString>* pTexts = nRec ? m_pCore->GetRecordTexts(nRec) : nullptr;
  if (!pTexts || (int)pTexts->size() < nField || std::atoi((*pTexts)[0].GetString()) == 0) return;
  if ((*pTexts)[nField - 1] == CMsgDll::LoadStr("IDS_TB_POSTDISP_NG")) style.SetTextColor(RGB(255, 0, 0));
}

void CTBPostDgnSCWBResult::AfterSetRecCount() {
  if (m_pCore) m_pCore->InsertPrePostRows(1, 0);
}

CString CTBPostDgnSCWBResult::AllowRatioText(const CString& text, double dEta) {
  CString value;
  value.Format("%g", dEta);
  const std::string t = text.GetString();
  std::string out;
  bool bPut = false;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '%' && i + 1 < t.size() && t[i + 1] == '%') {
      out += '%';
      ++i;
    } else if (!bPut && t[i] == '%' && i + 1 < t.size() && t[i + 1] == 'g') {
      out += value.GetString();
      bPut = true;
      ++i;
    } else {
      out += t[i];
    }
  }
  if (!bPut) out += (out.empty() ? "" : " ") + std::string(value.GetString());
  return CString(out.c_str());
}

void CTBPostDgnSCWBResult::AfterRedrawTable() {
  if (!m_pCore) return;
  ULONG nTop = 0, nLeft = 0, nBottom = 0, nRight = 0;
  m_pCore->GetPreRecRange(nTop, nLeft, nBottom, nRight);
  if (nTop == 0) return;
  const BOOL bOldLock = m_pCore->GetParam()->SetLockReadOnly(FALSE);
  m_pCore->SetRowHeight(nTop, nTop, 46, nullptr, GX_NOREDRAW);
  const CSCWBRatio ratio;
  const CString allow = AllowRatioText(CMsgDll::LoadStr("IDS_TB_POSTDGN_SCWB_RESULT_TABLE_MSG1_ALLOW_RATIO"),
                                       ratio.Get_Etac());
  T_SCCT_D settings;
  CDataBase* pModel = m_pMDBCtrl ? m_pMDBCtrl->GetModelDB() : nullptr;
  const CClassScct* pScct = pModel ? pModel->Get<CClassScct>() : nullptr;
  if (!pScct || !pScct->Get(CClassScct::RECORD_KEY, settings)) settings.Initialize();
  const CString rebar = CMsgDll::LoadStr(settings.bDrawnRebar ? "IDS_TB_POSTDGN_SCWB_RESULT_USE_DRAWER_REBAR"
                                                               : "IDS_TB_POSTDGN_SCWB_RESULT_REQ_EXCESS_REBAR");
  CString note;
  note.Format("%s\r\n%s : %s", allow.GetString(),
              CMsgDll::LoadStr("IDS_TB_POSTDGN_SCWB_RESULT_TABLE_MSG2_CHECK_REBAR_TYPE").GetString(), rebar.GetString());
  CTBPostDgnMaxDS::WriteNoteRow(m_pCore, nTop, nLeft, nRight, note);
  m_pCore->GetParam()->SetLockReadOnly(bOldLock);
}
