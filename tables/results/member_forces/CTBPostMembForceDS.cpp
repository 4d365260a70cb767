/*
 * Builds the grid's header, fields and cell styles from the layout constant, and turns a record
 * number into a member and a chosen load case. RecordAt is the hub: row hiding, the combination
 * test and the sort numbers go through it, so its member-major order has to match
 * GetResultRecordCount. Row states and numbers both rest on the chosen part list m_aParts, while
 * the case helpers read the load keys, load types and value types at one shared index.
 */
#include "tables/results/member_forces/CTBPostMembForceDS.h"

#include "CClassPLcom.h"
#include "CClassPMemb.h"
#include "CClassPStor.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "tables/results/TBThisResults.h"

CTBPostMembForceDS::CTBPostMembForceDS(const TBMembForceLayout& layout) : m_layout(layout) { SetMemberForceFlags(); }

// Record 0 is out of range for RecordAt, so GetRecordNumber answers FALSE until a record has been
// loaded. The part list starts again from the layout's defaults.
int CTBPostMembForceDS::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  m_aParts.RemoveAll();
  for (int c : m_layout.defaultParts) m_aParts.Add(c);
  return 1;
}

void CTBPostMembForceDS::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, m_layout.columns); }

// The order of the add calls fixes the field numbers that PartField and FieldCount compute. With 3
// member columns, 8 part columns and 6 parts, the part rows start at field indexes 3, 11, 19, 27,
// 35 and 43, and the two order fields are 51 and 52 of 53. Changing the order here would put texts
// into the wrong cells.
void CTBPostMembForceDS::DeclareRecordFields() {
  using TBThisResults::AddField;
  const auto& cols = m_layout.columns;
  auto add = [&](int nRow, int nCol) {
    // Grid columns count from 1, the layout's span from 0.
    const TBResultColumn& c = cols[(size_t)nCol - 1];
    AddField(m_pCore, {nRow, nCol, c.pszTitleKey, c.nKind, c.nUnit});
  };
  for (int c = 1; c <= m_layout.nMemberCols; ++c) add(1, c);
  for (int r = 1; r <= BlockRows(); ++r)
    for (int c = 1; c <= m_layout.nPartCols; ++c) add(r, m_layout.nMemberCols + c);
  const int nOrder = m_layout.nMemberCols + m_layout.nPartCols + 1;
  add(1, nOrder);
  add(1, nOrder + 1);
  m_pCore->GetRecHdr()->EndAdd();
  TBThisResults::AddStyleColumns(m_pCore, cols, 1, nOrder - 1);
}

// With 3 member and 8 part columns the part stands in column 4, the load in 5, the type in 6, the
// values in 7 to 11 and the two order columns in 12 and 13.
int CTBPostMembForceDS::UserDefinedInit() {
  const int nLoadCol = m_layout.nMemberCols + 2;
  const int nFirstValue = m_layout.nMemberCols + 4, nLastValue = m_layout.nMemberCols + m_layout.nPartCols;
  const int nOrder = nLastValue + 1;
  TBResultColumns::SetHeaderHeight(m_pCore, 36);
  TBResultColumns::ApplyCellStyles(m_pCore, {1, nOrder + 1, 1, nLoadCol, nFirstValue, nLastValue});
  // Level and length take the values' fixed point too.
  TBResultColumns::ApplyCellStyles(m_pCore, {0, -1, 0, 0, 3, m_layout.nMemberCols});
  TBResultColumns::HideLoadOrderColumn(m_pCore, nOrder);
  TBResultColumns::HideLoadOrderColumn(m_pCore, nOrder + 1);
  TBResultColumns::ApplyTablePreference(m_pCore, GetRegisteredName());
  return 1;
}

int CTBPostMembForceDS::GetResultRecordCount() {
  return (int)m_aRecordKeys.GetSize() * (int)m_aLoadKeys.GetSize();
}

// With 3 load cases, record 5 gives (5 - 1) / 3 = 1, the second member, and 4 % 3 = 1, its second
// case. The test for L == 0 must come before the division; on FALSE the outputs keep what the
// caller put there.
BOOL CTBPostMembForceDS::RecordAt(int n, UINT& nMemb, int& nCase) const {
  const int L = (int)m_aLoadKeys.GetSize();
  if (n < 1 || L == 0 || n > (int)m_aRecordKeys.GetSize() * L) return FALSE;
  nMemb = m_aRecordKeys[(n - 1) / L];
  nCase = (n - 1) % L;
  return TRUE;
}

BOOL CTBPostMembForceDS::IsCombRecord(int n) const {
  UINT nMemb = 0;
  int i = 0;
  return RecordAt(n, nMemb, i) && IsLoadCombType(m_aLoadTypes[i]);
}

// The first nKeyedParts texts are looked up as messages, the later ones are shown literally; an
// index outside the block gives an empty text.
CString CTBPostMembForceDS::PartText(int nIndex) const {
  if (nIndex < 0 || nIndex >= BlockRows()) return CString();
  const char* p = m_layout.partTexts[(size_t)nIndex];
  return nIndex < m_layout.nKeyedParts ? CMsgDll::LoadStr(p) : CString(p);
}

CString CTBPostMembForceDS::TypeText(int nKind) {
  switch (nKind) {
    case 1: return CMsgDll::LoadStr("IDS_TB_POSTDISP_SERVICEABILITY");
    case 2: return CMsgDll::LoadStr("IDS_TB_POSTDISP_QUASI_PERMANENT");
    case 11:
    case 12:
    case 13: return CMsgDll::LoadStr("IDS_TB_POSTDISP_STRENGTH");
    case 101: return CMsgDll::LoadStr("IDS_TB_POSTDISP_AIR_DEFENSE");
    default: return "-";  // never the text a previous record left
  }
}

BOOL CTBPostMembForceDS::ReadMemberOf(CMDBCtrl* pMDBCtrl, UINT nMemb, T_PMEMB_D& memb) {
  CClassPMemb t;
  return pMDBCtrl && t.ConnectToDB(pMDBCtrl->GetDBPost()) && t.Get(nMemb, memb);
}

// Collects neighbouring rows that change to the same state and passes each run to HideRows in one
// call. If only rows 2 to 4 of 6 must be hidden, the run opens at r = 2 and closes at r = 5 with
// nFirst + 2 to nFirst + 4.
void CTBPostMembForceDS::SetRowStates(CTBCore* pCore, ROWCOL nFirst, int nRows, const std::function<BOOL(int)>& bHide) {
  int nRun = -1;
  BOOL bRunHide = FALSE;
  // The extra pass at r == nRows has no row to ask about; its nChange of -1 closes a run that
  // reaches the last row.
  for (int r = 0; r <= nRows; ++r) {
    int nChange = -1;  // -1 no change, else the row's new state
    if (r < nRows) {
      const BOOL bHideRow = bHide(r);
      if (pCore->IsRowHidden(nFirst + (ROWCOL)r) != bHideRow) nChange = bHideRow;
    }
    // Closing comes before opening, so a row that changes the other way ends one run and starts
    // the next in the same pass.
    if (nRun >= 0 && nChange != (int)bRunHide) {
      pCore->HideRows(nFirst + (ROWCOL)nRun, nFirst + (ROWCOL)r - 1, bRunHide, nullptr, GX_NOREDRAW);
      nRun = -1;
    }
    if (nChange >= 0 && nRun < 0) {
      nRun = r;
      bRunHide = nChange;
    }
  }
}

void CTBPostMembForceDS::ApplyBlockRows(int n, BOOL bShow) {
  UINT nMemb = 0;
  int i = 0;
  ROWCOL nRow = 0, nCol = 0;
  if (!m_pCore || !RecordAt(n, nMemb, i) || !m_pCore->GetRecCtrl()->GetRecFldRowCol(n, 1, nRow, nCol)) return;  // field ids count from 1
  const int k = (int)m_aParts.GetSize();
  // The test r >= k comes before m_aParts[r] is read, which keeps short part lists from being
  // indexed past their end.
  SetRowStates(m_pCore, nRow, BlockRows(),
               [&](int r) { return !bShow || r >= k || !PartHasValue(m_aParts[r], m_aLoadTypes[i]); });
}

void CTBPostMembForceDS::BeforeRedrawTable() {
  // Every block takes its rows before anything is shown, printed or
  // exported: a record read later finds them as it would set them.
  const int N = GetResultRecordCount();
  CClassPMemb t;
  const bool bMemb = m_pMDBCtrl && t.ConnectToDB(m_pMDBCtrl->GetDBPost());
  T_PMEMB_D memb;
  for (int n = 1; n <= N; ++n) {
    UINT nMemb = 0;
    int i = 0;
    RecordAt(n, nMemb, i);
    const BOOL bRead = bMemb && t.Get(nMemb, memb);
    // A member that cannot be read keeps its block shown, and BlockShows is not asked, since memb
    // would still hold an earlier member.
    ApplyBlockRows(n, !bRead || BlockShows(n, memb));
  }
}

CPostCtrl4Dgn* CTBPostMembForceDS::DesignCtrl() const {
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  return pPost ? pPost->GetDgnCtrl() : nullptr;
}

CPostCtrl* CTBPostMembForceDS::SelectLinearCase(CDBDoc* pDoc, UINT nLoadType, UINT nKey) {
  CPostCtrl* pPost = pDoc ? pDoc->GetPostCtrl() : nullptr;
  if (!pPost) return nullptr;
  // The pushover tables set this flag to 1 on the same controller and leave it so; it must be
  // cleared before the case is selected and read.
  pPost->m_nNonlinearResult = 0;
  T_PLCOM_D comb;
  MakePostLoadComb(pDoc, nLoadType, nKey, comb);
  pPost->SelectLoadComb(comb, 0, 0);
  return pPost;
}

CPostCtrl* CTBPostMembForceDS::SelectCase(int i) { return SelectLinearCase(m_pDoc, m_aLoadTypes[i], m_aLoadKeys[i]); }

BOOL CTBPostMembForceDS::WriteMemberFieldsOf(CMDBCtrl* pMDBCtrl, UINT nMemb, CString* pTexts, T_PMEMB_D& memb) {
  CClassPStor stor;
  T_PSTOR_D s;
  // Both records are read before the first text is written, so a failure leaves pTexts untouched,
  // though memb may already be filled.
  if (!ReadMemberOf(pMDBCtrl, nMemb, memb) || !stor.ConnectToDB(pMDBCtrl->GetDBPost()) || !stor.Get(memb.nStorK, s))
    return FALSE;
  using namespace TBResultColumns;
  SetInt(pTexts[0], (int)nMemb);
  pTexts[1] = s.strName;
  double dLevel = 0;
  stor.GetStorTopLevel(memb.nStorK, dLevel);
  SetReal(pTexts[2], dLevel);
  return TRUE;
}

void CTBPostMembForceDS::WritePartHead(CString* pTexts, int j, int nIndex, const CString& strLoad,
                                       const CString& strType) const {
  const int f = PartField(j);
  pTexts[f] = PartText(nIndex);
  pTexts[f + 1] = strLoad;
  pTexts[f + 2] = strType;
}

void CTBPostMembForceDS::WriteOrderFields(CString* pTexts, int i) const {
  const int f = FieldCount() - 2;
  TBResultColumns::SetInt(pTexts[f], MakeResultKey((int)m_aLoadKeys[i], (int)m_aLoadTypes[i], m_aValueTypes[i]));
  const int k = (int)m_aParts.GetSize();
  // Codes 0 and 3 chosen in that order with a plus of 1 give 4; an empty part list gives 0.
  TBResultColumns::SetInt(pTexts[f + 1], k ? m_aParts[k - 1] + m_layout.nPartOrderPlus : 0);
}

CString CTBPostMembForceDS::LoadName(int i) const {
  T_PLCOM_D comb;
  MakePostLoadComb(m_pDoc, m_aLoadTypes[i], m_aLoadKeys[i], comb);
  return GetLoadCaseDisplayName(comb, m_aLoadTypes[i], m_aValueTypes[i]);
}

// With the first part at field 3, 8 fields a part and values 3 fields in, f = 14 gives j = 11 / 8
// = 1 and c = 11 % 8 - 3 = 0, the first value of the second part. f = 12 gives c = -2, a text
// field, hence FALSE. Part_Order and the member fields other than nMembField also answer FALSE.
BOOL CTBPostMembForceDS::RecordNumberOf(int f, UINT nMemb, int64_t nLoadOrder, const NumberFields& fields,
                                        const std::function<BOOL(int, int, double&)>& value, double& d) {
  if (f == fields.nMembField) {
    d = (double)nMemb;
    return TRUE;
  }
  if (f == fields.nFieldCount - 2) {
    d = (double)nLoadOrder;
    return TRUE;
  }
  if (f < fields.nFirstPart || f >= fields.nFieldCount - 2) return FALSE;
  const int j = (f - fields.nFirstPart) / fields.nPartFields;
  const int c = (f - fields.nFirstPart) % fields.nPartFields - fields.nValueOffset;
  return c >= 0 && value(j, c, d);
}

// nField counts from 1, RecordNumberOf from 0. The values come from the buffers of the record
// loaded last, so that record must be the one asked about.
BOOL CTBPostMembForceDS::GetRecordNumber(int nField, double& d) {
  UINT nMemb = 0;
  int i = 0;
  if (!RecordAt(m_nCurRec, nMemb, i)) return FALSE;
  // A part row: part, load, type, then the values.
  return RecordNumberOf(nField - 1, nMemb, MakeResultKey((int)m_aLoadKeys[i], (int)m_aLoadTypes[i], m_aValueTypes[i]),
                        {0, FieldCount(), PartField(0), m_layout.nPartCols, 3},
                        [&](int j, int c, double& v) { return PartValue(j, c, v); }, d);
}
