#include "framework/CTBCommonWnd.h"

#include "CClassMemb.h"
#include "CClassPont.h"
#include "CDBDoc.h"
#include "framework/CTBNumberConverter.h"
#include "framework/TBCellText.h"

IMPLEMENT_DYNAMIC(CTBCommonWnd, CTBCommon)

CTBCommonWnd::CTBCommonWnd() = default;
CTBCommonWnd::~CTBCommonWnd() = default;

CDataBase* CTBCommonWnd::GetDB() {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  return pDoc ? pDoc->GetMDBCtrl()->GetModelDB() : nullptr;
}

CString CTBCommonWnd::MembNoText(UINT nMembKey) {
  if (nMembKey == 0) return CString();
  std::string s;
  AppendMembNo(nMembKey, s);
  return CString(s);
}

void CTBCommonWnd::AppendMembNo(UINT nMembKey, std::string& out) {
  CDataBase* pDB = GetDB();
  CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr;
  int nNo = 0;
  if (const T_MEMB_D* p = pMemb ? pMemb->Find(nMembKey) : nullptr) nNo = (int)p->nNo;
  else if (IsDeletedMemb(nMembKey)) nNo = GetMembNoByDeletedKey(nMembKey);
  TBCellText::AppendInt(out, nNo);
}

CString CTBCommonWnd::PontNoText(UINT nPontKey) {
  if (nPontKey == 0) return CString();
  CDataBase* pDB = GetDB();
  CClassPont* pPont = pDB ? pDB->Get<CClassPont>() : nullptr;
  int nNo = 0;
  if (const T_PONT_D* p = pPont ? pPont->Find(nPontKey) : nullptr) nNo = (int)p->nNo;
  else if (IsDeletedPont(nPontKey)) nNo = GetPontNoByDeletedKey(nPontKey);
  return NumberText(nNo);
}

// A whole number as "%d" writes it, without a format (every row of a
// large table writes one or more).
CString CTBCommonWnd::NumberText(int n) {
  std::string s;
  TBCellText::AppendInt(s, n);
  return CString(s);
}

CDataBase* CTBCommonWnd::GetActiveDB() {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  return pDoc ? pDoc->GetMDBCtrl()->GetActiveDB() : nullptr;
}

void CTBCommonWnd::OnAfterOpen() {
  CTBCommon::OnAfterOpen();
  if (m_nTableRunMode == 2) {
    EnableInsertRowByPressingKey(FALSE);
    EnableAppendRow(FALSE);
  }
}

BOOL CTBCommonWnd::SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags) {
  BOOL bOk = CTBCommon::SetCurrentCell(nRow, nCol, flags);
  if (bOk) return TRUE;
  ROWCOL nLast = GetRowCount();
  if (nLast == 0 || nRow <= nLast) return bOk;
  bOk = CTBCommon::SetCurrentCell(nLast, nCol, flags);
  if (bOk) return TRUE;
  bOk = SetLeftValidCell(nLast, nCol);
  if (bOk) return TRUE;
  return SetRightValidCell(nLast, nCol);
}

void CTBCommonWnd::OnChangedSelectionPublic(UINT* pKeys, int nCount) {
  m_arrSelKeys.RemoveAll();
  for (int i = 0; pKeys && i < nCount; ++i) m_arrSelKeys.Add(pKeys[i]);
}

int CTBCommonWnd::GetSelectedKeys(CArray<UINT>& keys) {
  keys.RemoveAll();
  AppendSelectionKeys(keys);
  return keys.GetSize();
}

void CTBCommonWnd::AppendSelectionKeys(CArray<UINT>& keys) const {
  for (UINT k : m_arrSelKeys) keys.Add(k);
}

void CTBCommonWnd::PreFilterRecord(CArray<UINT>& keys) {
  CArray<UINT> copy;
  copy.Copy(keys);
  FilterRecord(copy.GetData(), copy.GetSize());
}

void CTBCommonWnd::UnitChanged() {
  CBulkChange bulk(*this);
  SetHeaderTitle(0, 0);
  MakeItemEx(nullptr, -2, 1);
}

void CTBCommonWnd::OnModifyCell(ROWCOL nRow, ROWCOL nCol) { CTBCommon::OnModifyCell(nRow, nCol); }

void CTBCommonWnd::PassGridCellEvent(ROWCOL nRow, ROWCOL nCol) { CTBCommon::OnEditNotify(nRow, nCol); }

void CTBCommonWnd::MakeItemEx(UINT* pKeys, int nCount, int nFlag) {
  m_bLoadedInOrder = FALSE;
  CTBCommon::MakeItemEx(pKeys, nCount, nFlag);
  m_bLoadedInOrder = FALSE;
}

void CTBCommonWnd::NoteRowsLoadedInOrder(const CTBSortInfoArray& crit) {
  m_loadedOrder.Copy(crit);
  m_bLoadedInOrder = TRUE;
}

BOOL CTBCommonWnd::SortTable(const CTBSortInfoArray& sortInfo) {
  if (m_bLoadedInOrder && !IsRowInEdit() && sortInfo.GetSize() == m_loadedOrder.GetSize() &&
      std::equal(sortInfo.begin(), sortInfo.end(), m_loadedOrder.begin())) {
    m_bLoadedInOrder = FALSE;
    if (&sortInfo != &m_SortInfo) m_SortInfo.Copy(sortInfo);
    if (!IsLockUpdate()) Redraw();
    return TRUE;
  }
  m_bLoadedInOrder = FALSE;
  return CTBCommon::SortTable(sortInfo);
}

BOOL CTBCommonWnd::ConvOldPontNo2NewPontNo(const CViewBuff* pBuff, int nColID, int nColID2) {
  std::vector<int> ids{nColID};
  if (nColID2 >= 0) ids.push_back(nColID2);
  return CTBNumberConverter::Apply(*this, CTBNumberConverter::NodeRenumbering(pBuff), ids);
}

BOOL CTBCommonWnd::ConvOldMembNo2NewMembNo(const CViewBuff* pBuff, int nColID) {
  return CTBNumberConverter::Apply(*this, CTBNumberConverter::MemberRenumbering(pBuff), {nColID});
}
