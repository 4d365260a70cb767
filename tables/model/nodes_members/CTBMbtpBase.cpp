#include "tables/model/nodes_members/CTBMbtpBase.h"

#include <algorithm>
#include <unordered_set>

#include "CViewBuffDecoder.h"
#include "framework/TBRowRestore.h"

IMPLEMENT_DYNAMIC(CTBMbtpBase, CTBCommonWnd)

namespace {

constexpr STBSortDef kSort_MbtpBase[] = {{CTBMbtpBase::ID_MEMBER, 0, 0}};

// Buffer entries: records of the category; the wall, slab and brace tables
// leave out records that no member owns, present or just deleted.
BOOL IsIn_MbtpBase(CTBMbtpBase::TableBase& t, UINT nKey, const T_MBTP_D& rec) {
  auto& self = static_cast<CTBMbtpBase&>(t);
  if (rec.nCategory != self.GetCategory()) return FALSE;
  if (!self.IsOwnedOnly()) return TRUE;
  return (self.Class() && self.Class()->GetMembKbyMbtpK(nKey)) || self.GetDeletedMembKByMbtpK(nKey);
}

// Listed: records of the category that a member owns.
int KeyList_MbtpBase(CTBMbtpBase::TableBase& t, CArray<UINT, UINT>& keys) {
  auto& self = static_cast<CTBMbtpBase&>(t);
  for (const auto& kv : self.Class()->GetRecords())
    if (kv.second.nCategory == self.GetCategory() && self.IsOwned(kv.first)) keys.Add(kv.first);
  return keys.GetSize();
}

}  // namespace

CTBMbtpBase::Setup CTBMbtpBase::MakeSetup(CTBTableRegistration* pReg, std::span<const Column> cols) {
  return Setup{.pReg = pReg,
               .cols = cols,
               .sort = kSort_MbtpBase,
               .nNewKey = NEWKEY_NONE,
               .pfnIsIn = IsIn_MbtpBase,
               .pfnKeyList = KeyList_MbtpBase};
}

CTBMbtpBase::CTBMbtpBase(const Setup& setup, const MbtpSetup& mbtp) : CTBMemberKeyed(setup, ID_MEMBER), m_mbtp(mbtp) {}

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
}

// ---- Updates -------------------------------------------------------------------------

void CTBMbtpBase::OnBufferWalked(CViewBuff* pBuff) {
  std::vector<UINT> touched;
  CViewBuffDecoder::ForEach<T_MEMB_D>(pBuff, CClassMemb::m_nClassID, [&](const TViewBuffEvent<T_MEMB_D>& ev) {
    if (ev.pOld && ev.pOld->nMbtpK) touched.push_back(ev.pOld->nMbtpK);
    if (ev.pNew && ev.pNew->nMbtpK) touched.push_back(ev.pNew->nMbtpK);
  });
  std::sort(touched.begin(), touched.end());
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  ROWCOL membCol;
  if (!Class() || !GetColumnNoFor(ID_MEMBER, membCol)) return;
  for (UINT k : touched) {
    const T_MBTP_D* p = Class()->Find(k);
    const BOOL bListed = p && p->nCategory == m_mbtp.nCategory && IsOwned(k);
    const ROWCOL nRow = FindRowByRecordKey(k);
    if (nRow && nRow <= GetRecordRowCount()) {
      if (bListed && GetValueRowColBeforeEdit(nRow, membCol) == MemberText(k)) continue;
      DeleteRecord(nRow);
    }
    if (bListed) InsertRecordRow(k, *p);
  }
  TableBase::OnBufferWalked(pBuff);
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
  for (int id = 0; id < NCols() && id < colMap.GetSize(); ++id) {
    const Column& c = m_setup.cols[(size_t)id];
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

void CTBMbtpBase::PreFilterRecord(CArray<UINT>& keys) {
  std::unordered_set<UINT> wanted(keys.begin(), keys.end());
  CArray<UINT> shown;
  if (Class())
    for (const auto& kv : Class()->GetRecords())
      if (kv.second.nCategory == m_mbtp.nCategory && wanted.count(kv.first)) shown.Add(kv.first);
  FilterRecord(shown.GetData(), shown.GetSize());
}
