#include "tables/model/nodes_members/CTBMbtpBase.h"

#include <algorithm>
#include <unordered_set>

#include "framework/TBRowRestore.h"

IMPLEMENT_DYNAMIC(CTBMbtpBase, CTBCommonWnd)

CTBMbtpBase::CTBMbtpBase(const Setup& setup, const MbtpSetup& mbtp) : TableBase(setup), m_mbtp(mbtp) {}

CTBMbtpBase::~CTBMbtpBase() = default;

// ---- Member link -------------------------------------------------------------

CString CTBMbtpBase::MemberText(UINT nMbtpKey) {
  CClassMbtp* pMbtp = Class();
  UINT nMemb = 0;
  if (pMbtp) {
    if (m_mbtp.bOwnedOnly) {
      nMemb = pMbtp->GetMembKbyMbtpK(nMbtpKey);
    } else {
      CArray<UINT> membs;
      if (pMbtp->GetMembKbyMbtpK(nMbtpKey, membs) && membs.GetSize() > 0) nMemb = membs[0];
    }
  }
  if (nMemb) return MembNoText(nMemb);
  // The member may have gone with this very update: the deleted maps still
  // know its number, so the row is found by what it shows.
  CString s;
  UINT nDeleted = (UINT)GetDeletedMembKByMbtpK(nMbtpKey);
  if (nDeleted) s.Format("%d", GetMembNoByDeletedKey(nDeleted));
  return s;
}

BOOL CTBMbtpBase::IsOwned(UINT nMbtpKey) {
  CClassMbtp* pMbtp = Class();
  CArray<UINT> membs;
  return pMbtp && pMbtp->GetMembKbyMbtpK(nMbtpKey, membs) && membs.GetSize() > 0;
}

void CTBMbtpBase::WriteMember(TableBase& t, UINT nKey, const T_MBTP_D&, std::string& out) {
  out = static_cast<CTBMbtpBase&>(t).MemberText(nKey).str();
}

// ---- List columns -------------------------------------------------------------

BOOL CTBMbtpBase::ParseChoice(const SMbtpChoice& c, const CString& s, T_MBTP_D& rec) {
  for (int i = 0; i < c.nItems; ++i) {
    const SMbtpItem& it = c.pItems[i];
    if (s != CMsgDll::pfuncLoadStr(it.pszKey)) continue;
    rec.*c.pValue = it.nValue;
    if (c.pAuto && it.nAuto >= 0) rec.*c.pAuto = it.nAuto;
    return TRUE;
  }
  return FALSE;
}

CString CTBMbtpBase::FormatChoice(const SMbtpChoice& c, const T_MBTP_D& rec) {
  if (c.bShowAuto && c.pAuto && rec.*c.pAuto != 0) return CMsgDll::LoadStr("IDS_TB_AUTO");
  for (int i = 0; i < c.nItems; ++i) {
    const SMbtpItem& it = c.pItems[i];
    // Where the flag is shown, the Auto item stands for the flag only.
    if (c.bShowAuto && it.nAuto > 0) continue;
    if (it.nValue == rec.*c.pValue) return CMsgDll::LoadStr(it.pszKey);
  }
  return CString();
}

CString CTBMbtpBase::ChoiceListText(const SMbtpChoice& c) {
  CString list;
  for (int i = 0; i < c.nItems; ++i) {
    list += CMsgDll::pfuncLoadStr(c.pItems[i].pszKey);
    list += "\n";
  }
  return list;
}

// ---- Opening ----------------------------------------------------------------------

void CTBMbtpBase::OnInitColumns() {
  // No append row, and the delete key deletes no rows: member types live
  // and die with their members.
  EnableDeleteRowByPressingKey(FALSE);
  ROWCOL keyCol, membCol;
  // The member number stays in view when the grid scrolls sideways.
  if (GetColumnNoFor(ID_KEY, keyCol) && GetColumnNoFor(ID_MEMBER, membCol)) SetFrozenCols(membCol, keyCol, GX_NOREDRAW);
  for (int id = 0; id < m_setup.nCols; ++id) {
    const SMbtpChoice* pChoice = m_mbtp.ppChoices ? m_mbtp.ppChoices[id] : nullptr;
    ROWCOL col;
    if (!pChoice || !GetColumnNoFor(id, col)) continue;
    CTBColumnServices::ApplyList(*this, 0, col, ChoiceListText(*pChoice), "0", "0", "1", nullptr, TRUE);
    SetStyleRange(CGXRange().SetCols(col), CGXStyle().SetHorizontalAlignment(DT_CENTER), gxOverride, 0, GX_NOREDRAW);
  }
}

// ---- Record operations ----------------------------------------------------------------

BOOL CTBMbtpBase::RefuseKeyless() {
  SetWarningText(CMsgDll::LoadStr("IDS_TB_MBTP_NO_NEW_RECORD"));
  return FALSE;
}

BOOL CTBMbtpBase::AddRecord(ROWCOL nRow) {
  if (!CanSaveData() || !Class()) return FALSE;
  UINT nKey;
  T_MBTP_D rec;
  ReadRecordRow(nRow, nKey, rec);
  if (nKey == 0) return RefuseKeyless();
  return Class()->TR_Add(nKey, rec);
}

BOOL CTBMbtpBase::AddRecords(CPtrArray& keys, CPtrArray& records) {
  for (void* p : keys)
    if (*static_cast<UINT*>(p) == 0) return RefuseKeyless();
  return TableBase::AddRecords(keys, records);
}

void CTBMbtpBase::MergeStored(UINT nKey, T_MBTP_D& rec) {
  T_MBTP_D stored;
  if (!Class() || !Class()->Get(nKey, stored)) return;
  rec.nCategory = stored.nCategory;
  if (m_mbtp.pCarried) rec.*m_mbtp.pCarried = stored.*m_mbtp.pCarried;
}

BOOL CTBMbtpBase::ModifyRecord(ROWCOL nRow) {
  if (!CanSaveData() || !Class()) return FALSE;
  ROWCOL keyCol;
  UINT nKey = GetColumnNoFor(ID_KEY, keyCol) ? (UINT)std::atol(GetValueRowColBeforeEdit(nRow, keyCol)) : 0;
  UINT nReadKey;
  T_MBTP_D rec;
  ReadRecordRow(nRow, nReadKey, rec);
  MergeStored(nKey, rec);
  return Class()->TR_Modify(nKey, rec);
}

// A paste over rows rewrites the records of those rows: the key is the
// overwritten row's own (a pasted key column may come from another row),
// and each record is merged onto its stored one as a single edit is.
BOOL CTBMbtpBase::ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) {
  return ModifyPastedInPlace(oldKeyTexts, keys, records, [this](UINT nKey, T_MBTP_D& rec) {
    MergeStored(nKey, rec);
    return true;
  });
}

BOOL CTBMbtpBase::ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, T_MBTP_D& rec) {
  if (!ValidateRowTexts(texts, colMap)) return FALSE;
  rec.Initialize();
  for (int id = 0; id < m_setup.nCols && id < colMap.GetSize(); ++id) {
    const Column& c = m_setup.pCols[id];
    int i = colMap[id];
    if (!c.pfnRead || i < 0 || i >= texts.GetSize()) continue;
    CString text = texts[i];
    ConvertFormulaToValue(text);
    c.pfnRead(*this, text, nKey, rec);
  }
  return TRUE;
}

BOOL CTBMbtpBase::OnCanceledModify() {
  TableBase::OnCanceledModify();
  TBRestoreCurrentRowByKeyColumn(*this, ID_KEY);
  return TRUE;
}

// ---- Filling --------------------------------------------------------------------------------

void CTBMbtpBase::GetListedKeys(std::vector<UINT>& keys) {
  keys.clear();
  CClassMbtp* pMbtp = Class();
  if (!pMbtp) return;
  for (const auto& kv : pMbtp->GetRecords())
    if (kv.second.nCategory == m_mbtp.nCategory && IsOwned(kv.first)) keys.push_back(kv.first);
}

int CTBMbtpBase::GetRecordCount() {
  std::vector<UINT> keys;
  GetListedKeys(keys);
  return (int)keys.size();
}

// Rows are written in member-number order at once, so the framework's sort
// after a fill has nothing left to do.
void CTBMbtpBase::LoadAllRecords(int nCount, CArray<int>& colMap) {
  CClassMbtp* pMbtp = Class();
  if (!pMbtp) return;
  std::vector<UINT> keys;
  GetListedKeys(keys);
  if ((int)keys.size() > nCount) keys.resize((size_t)std::max(0, nCount));
  std::vector<std::pair<long, UINT>> order;
  order.reserve(keys.size());
  for (UINT k : keys) order.emplace_back(std::atol(MemberText(k)), k);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  ROWCOL nRow = 0;
  for (const auto& o : order) {
    const T_MBTP_D* p = pMbtp->Find(o.second);
    if (p) WriteRecordRow(++nRow, o.second, *p);
  }
  const CTBSortInfoArray& crit = GetSortInfo();
  if (crit.GetSize() == 1 && crit[0].m_nColID == ID_MEMBER && crit[0].m_nSortOrder == 0 && crit[0].m_nSortType == 0)
    NoteRowsLoadedInOrder(crit);
}

void CTBMbtpBase::PreFilterRecord(CArray<UINT>& keys) {
  std::unordered_set<UINT> wanted(keys.begin(), keys.end());
  CArray<UINT> shown;
  if (Class())
    for (const auto& kv : Class()->GetRecords())
      if (kv.second.nCategory == m_mbtp.nCategory && wanted.count(kv.first)) shown.Add(kv.first);
  FilterRecord(shown.GetData(), shown.GetSize());
}

// ---- Updates ----------------------------------------------------------------------------------

void CTBMbtpBase::UpdateBuffer(CObject* pHint) {
  if (!pHint || !CDBDoc::m_pDBDoc) return;
  CDataBase* pDB = CDBDoc::m_pDBDoc->GetMDBCtrl()->GetDB(pHint);
  if (!pDB) return;
  CViewBuff* pBuff = pDB->GetViewBuff();
  if (pBuff->IsEmpty(pDB->GetViewCtrl())) return;
  {
    CBulkChange lock(*this);
    // Deleted members keep their numbers for this update, and renumbered
    // members show their new numbers before any member type is placed.
    MakeDeletedMembMap(pBuff);
    ConvOldMembNo2NewMembNo(pBuff, ID_MEMBER);
    BOOL bChanged = FALSE;
    UINT nHeldKey = 0;
    T_MBTP_D held;
    for (int i = 0; i < pBuff->GetCount(); ++i) {
      const CViewBuff::Entry& e = pBuff->GetAt(i);
      const T_MBTP_D* pImage = std::any_cast<T_MBTP_D>(&e.image);
      if (!pImage) continue;
      if (e.nCode == CClassMbtp::UR_MBTP_MFD) {
        nHeldKey = e.nKey;
        held = *pImage;
        bChanged = TRUE;
        continue;
      }
      if (e.nCode != CClassMbtp::UR_MBTP_ADD && e.nCode != CClassMbtp::UR_MBTP_DEL &&
          e.nCode != CClassMbtp::UR_MBTP_MFS)
        continue;
      if (pImage->nCategory != m_mbtp.nCategory) continue;
      if (m_mbtp.bOwnedOnly && (!Class() || !Class()->GetMembKbyMbtpK(e.nKey)) && !GetDeletedMembKByMbtpK(e.nKey))
        continue;
      bChanged = TRUE;
      if (e.nCode == CClassMbtp::UR_MBTP_ADD)
        InsertRecordRow(e.nKey, *pImage);
      else if (e.nCode == CClassMbtp::UR_MBTP_DEL)
        RemoveRecordRow(e.nKey, *pImage);
      else
        ReplaceRecordRow(e.nKey, *pImage, nHeldKey, held, TRUE);
    }
    if (bChanged) ShowSelected();
    AdjustAppendRowNo(0);
  }
  RemoveAllDeletedMembMap();
}
