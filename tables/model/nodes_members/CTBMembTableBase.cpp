#include "CTBMembTableBase.h"

#include "CClassMctl.h"
#include "CClassPlan.h"
#include "CClassPont.h"
#include "CClassSect.h"
#include "CClassStor.h"
#include "CDBDoc.h"
#include "CStrParser.h"
#include "CViewBuff.h"
#include "CViewCtrl.h"

IMPLEMENT_DYNAMIC(CTBMembTableBase, CTBCommonWnd)

namespace {

// Message keys of the slab types, indexed by code.
const char* const kSlabTypeKeys[6] = {"IDS_TB_DefinededInPlan", "IDS_TB_Diaphragm", "IDS_TB_PlateBending",
                                      "IDS_TB_Plate",           "IDS_TB_Membrane",  "IDS_TB_LoadPlate"};

}  // namespace

CTBMembTableBase::CTBMembTableBase(const Setup& setup) : TableBase(setup) {}
CTBMembTableBase::~CTBMembTableBase() = default;

// ---- Cells -------------------------------------------------------------------------

void CTBMembTableBase::ReadMatl(TableBase& t, const CString& s, UINT&, T_MEMB_D& rec) {
  rec.nMatlK = (UINT)std::atol(s);
  if (rec.nMatlK == 0) rec.nMatlK = t.GetMatlKey(s);
}

void CTBMembTableBase::WriteAppliedMatl(TableBase&, UINT nKey, const T_MEMB_D& rec, std::string& out) {
  TBCellText::Int32(out, (int)AppliedMatlKey(nKey, rec));
}

void CTBMembTableBase::ReadSect(TableBase& t, const CString& s, UINT&, T_MEMB_D& rec) {
  rec.nPropK = (UINT)std::atol(s);
  if (rec.nPropK == 0) rec.nPropK = t.GetSectKey(s);
}

void CTBMembTableBase::ReadThik(TableBase& t, const CString& s, UINT&, T_MEMB_D& rec) {
  rec.nPropK = (UINT)std::atol(s);
  if (rec.nPropK == 0) rec.nPropK = t.GetThikKey(s);
}

void CTBMembTableBase::WriteProp(TableBase&, UINT, const T_MEMB_D& rec, std::string& out) {
  TBCellText::Int32(out, (int)rec.nPropK);
}

static void WriteNodes(const T_MEMB_D& rec, std::string& out, bool bSkipNone) {
  CDataBase* pDB = CTBCommonWnd::GetDB();
  CClassPont* pPont = pDB ? pDB->Get<CClassPont>() : nullptr;
  std::string num;
  for (UINT k : rec.aNodeK) {
    if (bSkipNone && k == DB_NO_NODE) continue;
    TBCellText::Int32(num, pPont ? (int)pPont->GetPontNoByKey(k) : 0);
    if (!out.empty()) out += ' ';
    out += num;
  }
}

void CTBMembTableBase::WriteNodesAll(TableBase&, UINT, const T_MEMB_D& rec, std::string& out) {
  WriteNodes(rec, out, false);
}

void CTBMembTableBase::WriteNodesSkipNone(TableBase&, UINT, const T_MEMB_D& rec, std::string& out) {
  WriteNodes(rec, out, true);
}

void CTBMembTableBase::ReadNodes(TableBase&, const CString& s, UINT&, T_MEMB_D& rec) {
  CArray<int, int> numbers;
  CStrParser::GetNodeList(s, numbers);
  CDataBase* pDB = GetDB();
  CClassPont* pPont = pDB ? pDB->Get<CClassPont>() : nullptr;
  rec.aNodeK.SetSize(numbers.GetSize());
  for (int i = 0; i < numbers.GetSize(); ++i) rec.aNodeK[i] = pPont ? pPont->GetPontKeyByNo((UINT)numbers[i]) : 0;
}

CString CTBMembTableBase::SlabTypeText(int nSlabType) {
  if (nSlabType < 0 || nSlabType > 5) return CString();
  return CMsgDll::LoadStr(kSlabTypeKeys[nSlabType]);
}

CString CTBMembTableBase::LoadingTypeText(int nLoadingType) {
  if (nLoadingType == 0) return CMsgDll::LoadStr("IDS_TB_One_way");
  if (nLoadingType == 1) return CMsgDll::LoadStr("IDS_TB_Two_way");
  return CString();
}

int CTBMembTableBase::ShownSlabType(const T_MEMB_D& rec) {
  if (rec.nSlabType >= 1 && rec.nSlabType <= 5) return rec.nSlabType;
  if (rec.nSlabType != 0) return -1;
  // Defined in plan: the plan of the member's story decides.
  CDataBase* pDB = GetDB();
  CClassStor* pStor = pDB ? pDB->Get<CClassStor>() : nullptr;
  CClassPlan* pPlan = pDB ? pDB->Get<CClassPlan>() : nullptr;
  T_STOR_D stor;
  T_PLAN_D plan;
  if (!pStor || !pPlan || !pStor->Get(rec.nStorK, stor) || !pPlan->Get(stor.nPlanK, plan)) return -1;
  switch (plan.nSlabType) {
    case 1:
    case 2:
      return 1;  // diaphragm
    case 3:
      return 4;  // membrane
    case 4:
      return 3;  // plate
    case 5:
      return 2;  // plate bending
    default:
      return -1;
  }
}

void CTBMembTableBase::WriteSlabType(TableBase&, UINT, const T_MEMB_D& rec, std::string& out) {
  int n = ShownSlabType(rec);
  if (n >= 0) out = SlabTypeText(n).str();
}

void CTBMembTableBase::ReadSlabType(TableBase&, const CString& s, UINT&, T_MEMB_D& rec) {
  for (int i = 0; i < 6; ++i)
    if (s == SlabTypeText(i)) {
      rec.nSlabType = i;
      return;
    }
  rec.nSlabType = kUnmatched;
}

void CTBMembTableBase::WriteLoadingType(TableBase&, UINT, const T_MEMB_D& rec, std::string& out) {
  out = LoadingTypeText(rec.nLoadingType).str();
}

void CTBMembTableBase::ReadLoadingType(TableBase&, const CString& s, UINT&, T_MEMB_D& rec) {
  if (s == LoadingTypeText(0))
    rec.nLoadingType = 0;
  else if (s == LoadingTypeText(1))
    rec.nLoadingType = 1;
  else
    rec.nLoadingType = kUnmatched;
}

UINT CTBMembTableBase::AppliedMatlKey(UINT nKey, const T_MEMB_D& rec) {
  CDataBase* pDB = GetDB();
  CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr;
  if (!pMemb) return rec.nMatlK;
  T_MCTL_D mctl;
  mctl.Initialize();
  if (CClassMctl* pMctl = pDB->Get<CClassMctl>()) pMctl->Get(CClassMctl::RECORD_KEY, mctl);
  UINT nMatl = 0;
  int nFromStory = 0;
  if (!pMemb->GetAppliedMatlKey(nKey, nMatl, nFromStory, pDB->Get<CClassStor>(), pDB->Get<CClassPlan>(), mctl,
                                pDB->Get<CClassSect>()))
    return rec.nMatlK;
  return nMatl;
}

CCheckerCtrl* CTBMembTableBase::Checker() {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  return pDoc ? pDoc->GetChekCtrl() : nullptr;
}

BOOL CTBMembTableBase::IsTracerOn() {
  CCheckerCtrl* p = Checker();
  return p && p->GetTracerFlag() != 0;
}

// ---- Edits ------------------------------------------------------------------------------

T_MEMB_D CTBMembTableBase::Merge(const T_MEMB_D& stored, const T_MEMB_D& parsed) const {
  T_MEMB_D r = stored;
  const unsigned f = GetEditableFields(stored);
  if (f & EF_PROP) r.nPropK = parsed.nPropK;
  if (f & EF_MATL) r.nMatlK = parsed.nMatlK;
  if (f & EF_BETA) r.dBeta = parsed.dBeta;
  if (f & EF_FLAGS) {
    r.bConsiderBending = parsed.bConsiderBending;
    r.bTensionOnly = parsed.bTensionOnly;
    r.bDivideFrame = parsed.bDivideFrame;
  }
  if (f & EF_SLAB) {
    // A text that names no item keeps what is stored.
    if (parsed.nLoadingType != kUnmatched) r.nLoadingType = parsed.nLoadingType;
    if (parsed.nSlabType != kUnmatched) r.nSlabType = parsed.nSlabType;
    r.dLoadAngle = parsed.dLoadAngle;
  }
  return r;
}

void CTBMembTableBase::ResolveUnmatched(T_MEMB_D& rec) {
  if (rec.nLoadingType != kUnmatched && rec.nSlabType != kUnmatched) return;
  T_MEMB_D init;
  init.Initialize();
  if (rec.nLoadingType == kUnmatched) rec.nLoadingType = init.nLoadingType;
  if (rec.nSlabType == kUnmatched) rec.nSlabType = init.nSlabType;
}

BOOL CTBMembTableBase::AddRecord(ROWCOL nRow) {
  if (!CanSaveData() || !Class()) return FALSE;
  UINT nKey = 0;
  T_MEMB_D rec;
  ReadRecordRow(nRow, nKey, rec);
  ResolveUnmatched(rec);
  return Class()->TR_Add(nKey, rec, 1, -1);
}

BOOL CTBMembTableBase::AddRecords(CPtrArray& keys, CPtrArray& records) {
  if (!Class()) return FALSE;
  CArray<UINT, UINT> k;
  CArray<T_MEMB_D> r;
  for (int i = 0; i < keys.GetSize() && i < records.GetSize(); ++i) {
    k.Add(*static_cast<UINT*>(keys[i]));
    T_MEMB_D rec = *static_cast<T_MEMB_D*>(records[i]);
    ResolveUnmatched(rec);
    r.Add(rec);
  }
  return Class()->TR_Add(k, r, 1, -1);
}

BOOL CTBMembTableBase::ModifyRecord(ROWCOL nRow) {
  if (!CanSaveData() || !Class()) return FALSE;
  ROWCOL keyCol = GridCol(0);
  UINT nOldKey = keyCol ? (UINT)std::atol(GetValueRowColBeforeEdit(nRow, keyCol)) : 0;
  T_MEMB_D stored;
  Class()->Get(nOldKey, stored);
  UINT nKey = 0;
  T_MEMB_D parsed;
  ReadRecordRow(nRow, nKey, parsed);
  return Class()->TR_Modify(nOldKey, nKey, Merge(stored, parsed), 1);
}

BOOL CTBMembTableBase::ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) {
  if (!Class()) return FALSE;
  CArray<UINT, UINT> olds, news;
  CArray<T_MEMB_D> recs;
  for (int i = 0; i < keys.GetSize() && i < records.GetSize(); ++i) {
    UINT nOld = i < oldKeyTexts.GetSize() ? (UINT)std::atol(oldKeyTexts[i]) : 0;
    T_MEMB_D stored;
    Class()->Get(nOld, stored);
    olds.Add(nOld);
    news.Add(*static_cast<UINT*>(keys[i]));
    recs.Add(Merge(stored, *static_cast<T_MEMB_D*>(records[i])));
  }
  return Class()->TR_Modify(olds, news, recs, 1);
}

// ---- Filling ------------------------------------------------------------------------------

int CTBMembTableBase::GetTableKeyList(CArray<UINT, UINT>& keys) {
  keys.RemoveAll();
  return Class() ? Class()->GetKeyList(keys) : 0;
}

int CTBMembTableBase::GetRecordCount() {
  CArray<UINT, UINT> keys;
  return GetTableKeyList(keys);
}

void CTBMembTableBase::WriteRowsInOrder(std::vector<std::pair<UINT, const T_MEMB_D*>>& items, BOOL bAllRecords) {
  // Written straight in member-number order when that is the table's order,
  // so the framework has nothing left to sort.
  const CTBSortInfoArray& crit = GetSortInfo();
  if (bAllRecords && crit.GetSize() == 1 && crit[0].m_nColID == 1 && crit[0].m_nSortType == 0 &&
      crit[0].m_nSortOrder == 0) {
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return (int)a.second->nNo < (int)b.second->nNo; });
    NoteRowsLoadedInOrder(crit);
  }
  ROWCOL nRow = 0;
  for (const auto& it : items) WriteRecordRow(++nRow, it.first, *it.second);
  // The rows' cell states follow what each row shows.
  RefreshAllRows();
}

void CTBMembTableBase::LoadAllRecords(int nCount, CArray<int>& colMap) {
  if (!Class()) return;
  CArray<UINT, UINT> keys;
  GetTableKeyList(keys);
  std::vector<std::pair<UINT, const T_MEMB_D*>> items;
  for (UINT k : keys)
    if (const T_MEMB_D* p = Class()->Find(k)) items.emplace_back(k, p);
  if ((int)items.size() > nCount) items.resize((size_t)std::max(0, nCount));
  WriteRowsInOrder(items, TRUE);
}

void CTBMembTableBase::LoadRecordsByKeys(int nCount, UINT* pKeys, CArray<int>& colMap) {
  if (!Class()) return;
  std::vector<std::pair<UINT, const T_MEMB_D*>> items;
  for (int i = 0; pKeys && i < nCount; ++i)
    if (const T_MEMB_D* p = Class()->Find(pKeys[i])) items.emplace_back(pKeys[i], p);
  WriteRowsInOrder(items, FALSE);
  // A key without a record makes no row.
  ROWCOL nRecords = GetRecordRowCount();
  if (items.size() < nRecords) RemoveRows((ROWCOL)items.size() + 1, nRecords, GX_NOREDRAW);
}

BOOL CTBMembTableBase::ReconvertRowUnits(ROWCOL nRow, CStringArray& texts) {
  BOOL b = TableBase::ReconvertRowUnits(nRow, texts);
  OnRowWritten(nRow);
  return b;
}

void CTBMembTableBase::RefreshAllRows() {
  const ROWCOL n = GetRecordRowCount();
  for (ROWCOL r = 1; r <= n; ++r) OnRowWritten(r);
}

BOOL CTBMembTableBase::SortTable(const CTBSortInfoArray& sortInfo) {
  // Sorting reorders whole rows: the per-row cell states go with them.
  CBulkChange lock(*this);
  return TableBase::SortTable(sortInfo);
}

// ---- Rows ----------------------------------------------------------------------------------

ROWCOL CTBMembTableBase::GridCol(int nColID) {
  ROWCOL c = 0;
  return GetColumnNoFor(nColID, c) ? c : 0;
}

void CTBMembTableBase::SetCheckBoxColumn(int nColID) {
  ROWCOL c = GridCol(nColID);
  if (!c) return;
  CGXStyle st;
  st.SetControl(GX_IDS_CTRL_CHECKBOX).SetHorizontalAlignment(DT_CENTER);
  SetStyleRange(CGXRange().SetCols(c), st, gxOverride, 0, GX_NOREDRAW);
}

BOOL CTBMembTableBase::OnStartEditing(ROWCOL nRow, ROWCOL nCol) {
  BOOL b = TableBase::OnStartEditing(nRow, nCol);
  OnCellEvent(nRow, nCol, CE_START);
  return b;
}

void CTBMembTableBase::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  TableBase::OnModifyCell(nRow, nCol);
  OnCellEvent(nRow, nCol, CE_MODIFY);
}

void CTBMembTableBase::PassGridCellEvent(ROWCOL nRow, ROWCOL nCol) {
  TableBase::PassGridCellEvent(nRow, nCol);
  if (IsRowInEdit()) OnCellEvent(nRow, nCol, CE_NOTIFY);
}

BOOL CTBMembTableBase::OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) {
  BOOL b = TableBase::OnClickedButtonRowCol(nRow, nCol);
  if (nRow > 0 && IsRowInEdit()) OnCellEvent(nRow, nCol, CE_MODIFY);
  return b;
}

void CTBMembTableBase::OnCancelEditRow(ROWCOL nRow) {
  TableBase::OnCancelEditRow(nRow);
  if (nRow >= 1 && nRow <= GetRecordRowCount()) OnRowWritten(nRow);
}

void CTBMembTableBase::ClearPartnerFlag(ROWCOL nRow, ROWCOL nCol, int nBendID, int nTensID) {
  const ROWCOL bendCol = GridCol(nBendID), tensCol = GridCol(nTensID);
  if (nRow == 0 || nCol == 0 || !bendCol || !tensCol) return;
  if (nCol == bendCol) {
    if (GetValueRowCol(nRow, bendCol) == "0") SetCellText(nRow, tensCol, "0");
  } else if (nCol == tensCol) {
    if (GetValueRowCol(nRow, tensCol) == "0") SetCellText(nRow, bendCol, "0");
  }
}

void CTBMembTableBase::SetCellText(ROWCOL nRow, ROWCOL nCol, LPCSTR pszText) {
  SetValueRange(CGXRange(nRow, nCol), pszText, gxOverride, 0, GX_NOREDRAW);
}

ROWCOL CTBMembTableBase::FindRowOfKey(UINT nKey) {
  ROWCOL keyCol = GridCol(0);
  if (!keyCol || !nKey) return 0;
  std::string key;
  TBCellText::Int32(key, (int)nKey);
  const ROWCOL n = GetRecordRowCount();
  // The row the record was written to, while it still shows the key.
  const ROWCOL tagged = FindRowByRecordKey(nKey);
  if (tagged && tagged <= n && GetValueRowColBeforeEdit(tagged, keyCol).str() == key) return tagged;
  for (ROWCOL r = 1; r <= n; ++r)
    if (GetValueRowColBeforeEdit(r, keyCol).str() == key) return r;
  return 0;
}

ROWCOL CTBMembTableBase::FindMembRow(UINT nKey, const T_MEMB_D& rec) {
  CStringArray texts;
  GetRecordSortTexts(nKey, rec, texts);
  ROWCOL nRow = 0;
  return FindRowOf(nKey, texts, nRow) ? nRow : 0;
}

void CTBMembTableBase::WriteMembRow(ROWCOL nRow, UINT nKey, const T_MEMB_D& rec) {
  WriteRecordRow(nRow, nKey, rec);
  OnRowWritten(nRow);
}

ROWCOL CTBMembTableBase::InsertMembRow(UINT nKey, const T_MEMB_D& rec) {
  CStringArray texts;
  GetRecordSortTexts(nKey, rec, texts);
  ROWCOL nRow = 0;
  FindRecordByKey(texts, nRow);
  if (!InsertRecord(nRow)) return 0;
  WriteMembRow(nRow, nKey, rec);
  return nRow;
}

BOOL CTBMembTableBase::RemoveMembRow(UINT nKey, const T_MEMB_D& rec) {
  ROWCOL nRow = FindMembRow(nKey, rec);
  return nRow ? DeleteRecord(nRow) : FALSE;
}


// ---- Updates --------------------------------------------------------------------------------

BOOL CTBMembTableBase::IsShownForBuffer(CViewCtrl* pView, UINT nKey) {
  return m_nTableRunMode != 2 || !pView || pView->IsExistMemb(nKey);
}

void CTBMembTableBase::UpdateBuffer(CObject* pHint) {
  if (!pHint || !CDBDoc::m_pDBDoc) return;
  CDataBase* pDB = CDBDoc::m_pDBDoc->GetMDBCtrl()->GetDB(pHint);
  if (!pDB) return;
  CViewBuff* pBuff = pDB->GetViewBuff();
  CViewCtrl* pView = pDB->GetViewCtrl();
  if (!pBuff || pBuff->IsEmpty(pView)) return;
  CBulkChange lock(*this);
  OnPrePass(pBuff);

  BOOL bChanged = FALSE, bStory = FALSE, bHeld = FALSE;
  UINT nHeldKey = 0;
  T_MEMB_D held;
  for (int i = 0; i < pBuff->GetCount(); ++i) {
    const CViewBuff::Entry& e = pBuff->GetAt(i);
    if (e.nCode == CClassStor::UR_STOR_MFD || e.nCode == CClassStor::UR_STOR_MFS) {
      bStory = TRUE;
      continue;
    }
    const T_MEMB_D* pImage = std::any_cast<T_MEMB_D>(&e.image);
    if (!pImage) continue;
    switch (e.nCode) {
      case CClassMemb::UR_MEMB_ADD:
        if (IsInTable(*pImage) && IsShownForBuffer(pView, e.nKey) && InsertMembRow(e.nKey, *pImage)) bChanged = TRUE;
        break;
      case CClassMemb::UR_MEMB_DEL:
        if (IsInTable(*pImage)) {
          RemoveMembRow(e.nKey, *pImage);
          bChanged = TRUE;
        }
        break;
      case CClassMemb::UR_MEMB_MFD:
        nHeldKey = e.nKey;
        held = *pImage;
        bHeld = TRUE;
        bChanged = TRUE;
        break;
      case CClassMemb::UR_MEMB_MFS: {
        // A member that enters the table gets its row, one that leaves it
        // loses its row, one that stays is rewritten (in place when its
        // order allows).
        const BOOL bOldIn = IsInTable(*pImage);
        const BOOL bNewIn = bHeld && IsInTable(held);
        bHeld = FALSE;
        if (!bOldIn && !bNewIn) break;
        bChanged = TRUE;
        ROWCOL nRow = bOldIn ? FindMembRow(e.nKey, *pImage) : 0;
        const BOOL bShow = bNewIn && IsShownForBuffer(pView, nHeldKey);
        if (nRow && bShow) {
          CStringArray texts;
          GetRecordSortTexts(nHeldKey, held, texts);
          if (FitsAt(nRow, texts)) {
            WriteMembRow(nRow, nHeldKey, held);
            break;
          }
        }
        if (nRow) DeleteRecord(nRow);
        if (bShow) InsertMembRow(nHeldKey, held);
        break;
      }
      default:
        break;
    }
  }
  // After the member moves, so every row the story affects is in place.
  if (bStory) OnStoryChanged();
  if (bChanged) ShowSelected();
  AdjustAppendRowNo(0);
}

void CTBMembTableBase::UpdateSelInDetail(int nHint, CArray<UINT>& keys) {
  if ((nHint != 5 && nHint != 6) || !Class()) return;
  CBulkChange lock(*this);
  for (UINT k : keys) {
    const T_MEMB_D* p = Class()->Find(k);
    if (!p) continue;
    if (nHint == 5)
      InsertMembRow(k, *p);
    else
      RemoveMembRow(k, *p);
  }
}
